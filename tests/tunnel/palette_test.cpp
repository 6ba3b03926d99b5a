// The tunnel's palette at load, written out entry by entry: the square
// phase's purple page and white outline and the unused purples and greys.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "tunnel/records.h"

namespace tunnel {
namespace {

using Rgb = std::array<uint8_t, 3>;

TEST(TunnelPaletteAtLoad, BlackBut129To138) {
    const std::map<size_t, Rgb> coloured = {
        {129, {20, 0, 15}}, {130, {63, 63, 63}}, {131, {16, 0, 12}}, {132, {52, 52, 52}},
        {133, {12, 0, 9}},  {134, {41, 41, 41}}, {135, {8, 0, 6}},   {136, {30, 30, 30}},
        {137, {4, 0, 3}},   {138, {15, 15, 15}},
    };
    const auto records = std::make_unique<TunnelRecords>();
    for (size_t entry = 0; entry < 256; ++entry) {
        const auto it = coloured.find(entry);
        const Rgb expected = it == coloured.end() ? Rgb{0, 0, 0} : it->second;
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(records->tunnelPalette[entry * 3 + c], expected[c])
                << "entry " << entry << " component " << c;
        }
    }
}

}  // namespace
}  // namespace tunnel
