/*
 * Reduces several canvases to one shared palette, then turns each canvas into palette indices.
 * Building pools the pixels of all canvases, splits them into boxes by median cut, improves the
 * box means by repeated reassignment, and rounds and sorts the result. Mapping picks the nearest
 * entry for each pixel and diffuses the error to its neighbours. Both steps work in palette units,
 * 0 to the limits' top value, so they must be given the same limits.
 */
#include "quantize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace picgen {

namespace {

struct Box {
    std::vector<Vec3> colours;
    double error = 0;  // sum of squared distances to the mean
    int axis = 0;      // the axis of widest spread
};

double channel(Vec3 c, int axis) {
    return axis == 0 ? c.x : axis == 1 ? c.y : c.z;
}

// The list must not be empty, since its size is the divisor.
Vec3 meanOf(const std::vector<Vec3>& colours) {
    Vec3 sum;
    for (const Vec3& c : colours) {
        sum += c;
    }
    return sum * (1.0 / static_cast<double>(colours.size()));
}

Box makeBox(std::vector<Vec3> colours) {
    Box box{std::move(colours), 0, 0};
    const Vec3 mean = meanOf(box.colours);
    Vec3 spread;
    for (const Vec3& c : box.colours) {
        const Vec3 d = c - mean;
        // A sum, not an average, so a box with many pixels outranks an equally varied small one
        // when the next split is chosen.
        box.error += dot(d, d);
        spread += d * d;
    }
    box.axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    return box;
}

// Splits the box with the largest error at its median until there are `count` boxes or none can be
// usefully split, so fewer means may come back. `colours` must not be empty.
std::vector<Vec3> medianCut(std::vector<Vec3> colours, size_t count) {
    std::vector<Box> boxes;
    boxes.push_back(makeBox(std::move(colours)));
    while (boxes.size() < count) {
        const auto worst =
            std::max_element(boxes.begin(), boxes.end(),
                             [](const Box& a, const Box& b) { return a.error < b.error; });
        if (worst->colours.size() < 2 || worst->error <= 0) {
            break;
        }
        // The box is moved out before the erase, and `worst` is not used after it, because erasing
        // and appending invalidate the iterator.
        Box box = std::move(*worst);
        boxes.erase(worst);
        const int axis = box.axis;
        std::sort(box.colours.begin(), box.colours.end(),
                  [axis](Vec3 a, Vec3 b) { return channel(a, axis) < channel(b, axis); });
        // With at least two colours both halves are non-empty: five split into two and three.
        // Equal colours may fall on both sides.
        const auto middle = box.colours.begin() + static_cast<long>(box.colours.size() / 2);
        boxes.push_back(makeBox({box.colours.begin(), middle}));
        boxes.push_back(makeBox({middle, box.colours.end()}));
    }
    std::vector<Vec3> means;
    for (const Box& box : boxes) {
        means.push_back(meanOf(box.colours));
    }
    return means;
}

// Ties go to the lowest index. The weights apply to squared differences, so being 2 off in green
// costs 16 and 2 off in blue costs 8.
size_t nearest(const std::vector<Vec3>& centres, Vec3 c) {
    size_t best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (size_t i = 0; i < centres.size(); ++i) {
        const Vec3 d = centres[i] - c;
        // Green counts most and blue least, as the eye weighs them.
        const double distance = d.x * d.x * 3.0 + d.y * d.y * 4.0 + d.z * d.z * 2.0;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Each round assigns every colour to its nearest centre, then moves the centres to the means of
// what they got. Centres stay put during the assignment, so the order of the colours does not
// steer it.
void refine(std::vector<Vec3>& centres, const std::vector<Vec3>& colours, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        std::vector<Vec3> sums(centres.size());
        std::vector<double> counts(centres.size(), 0.0);
        for (const Vec3& c : colours) {
            const size_t i = nearest(centres, c);
            sums[i] += c;
            counts[i] += 1.0;
        }
        for (size_t i = 1; i < centres.size(); ++i) {  // entry 0 is the fixed white
            // A centre that attracted no colour keeps its place, which also avoids dividing by
            // zero.
            if (counts[i] > 0) {
                centres[i] = sums[i] * (1.0 / counts[i]);
            }
        }
    }
}

Vec3 toSixBitSpace(Vec3 c, int top) {
    return Vec3{clamp01(c.x), clamp01(c.y), clamp01(c.z)} * static_cast<double>(top);
}

uint8_t roundChannel(double v, int top) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, top));
}

double luminance(SixBitColour c) {
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

}  // namespace

SixBitPalette buildSharedPalette(const std::vector<const Canvas*>& canvases,
                                 const PaletteLimits& limits) {
    std::vector<Vec3> colours;
    for (const Canvas* canvas : canvases) {
        for (const Vec3& c : canvas->pixels) {
            colours.push_back(toSixBitSpace(c, limits.topValue));
        }
    }
    const double top = limits.topValue;
    std::vector<Vec3> centres{{top, top, top}};
    // 254 means plus the fixed white make 255 entries, which fill 256 slots less the reserved one.
    for (const Vec3& c : medianCut(colours, 254)) {
        centres.push_back(c);
    }
    refine(centres, colours, 6);
    std::vector<SixBitColour> entries;
    for (const Vec3& c : centres) {
        entries.push_back({roundChannel(c.x, limits.topValue), roundChannel(c.y, limits.topValue),
                           roundChannel(c.z, limits.topValue)});
    }
    // Sorting has to follow refine, which relies on white being entry 0. Afterwards the entries
    // run from dark to light.
    std::stable_sort(entries.begin(), entries.end(),
                     [](SixBitColour a, SixBitColour b) { return luminance(a) < luminance(b); });
    SixBitPalette palette{};
    size_t next = 0;
    // The reserved index is stepped over without using up an entry. If there are fewer entries
    // than slots, the remaining slots keep their initial value.
    for (int index = 0; index < 256 && next < entries.size(); ++index) {
        if (index != limits.reservedIndex) {
            palette[static_cast<size_t>(index)] = entries[next++];
        }
    }
    return palette;
}

std::vector<uint8_t> mapToPalette(const Canvas& canvas, const SixBitPalette& palette,
                                  const PaletteLimits& limits) {
    std::vector<Vec3> centres;
    // Leaving out the reserved entry shifts later positions, so this maps back: with index 5
    // reserved, centres[5] is palette index 6.
    std::vector<uint8_t> indexOf;
    for (size_t i = 0; i < palette.size(); ++i) {
        if (static_cast<int>(i) != limits.reservedIndex) {
            centres.push_back({static_cast<double>(palette[i].r), static_cast<double>(palette[i].g),
                               static_cast<double>(palette[i].b)});
            indexOf.push_back(static_cast<uint8_t>(i));
        }
    }
    // A working copy, because diffused error is added to pixels not yet visited. Its values may
    // leave the 0 to top range.
    std::vector<Vec3> work;
    for (const Vec3& c : canvas.pixels) {
        work.push_back(toSixBitSpace(c, limits.topValue));
    }
    std::vector<uint8_t> out(work.size());
    const auto at = [](int x, int y) { return static_cast<size_t>(y * pictureWidth + x); };
    for (int y = 0; y < pictureHeight; ++y) {
        // Serpentine order keeps the error from drifting one way.
        const bool leftward = (y & 1) != 0;
        const int step = leftward ? -1 : 1;
        for (int i = 0; i < pictureWidth; ++i) {
            const int x = leftward ? pictureWidth - 1 - i : i;
            const Vec3 wanted = work[at(x, y)];
            const size_t chosen = nearest(centres, wanted);
            out[at(x, y)] = indexOf[chosen];
            // Passing on only 85 % damps the dither: wanting 20 and getting 18 hands on 1.7
            // instead of 2.
            const Vec3 error = (wanted - centres[chosen]) * 0.85;
            const auto spread = [&](int dx, int dy, double share) {
                // `dx` counts along the direction of travel, so on leftward rows the shares are
                // mirrored and still land on unvisited pixels. Shares that fall outside the
                // picture are dropped.
                const int nx = x + dx * step;
                const int ny = y + dy;
                if (nx >= 0 && nx < pictureWidth && ny < pictureHeight) {
                    work[at(nx, ny)] += error * share;
                }
            };
            spread(1, 0, 7.0 / 16);
            spread(-1, 1, 3.0 / 16);
            spread(0, 1, 5.0 / 16);
            spread(1, 1, 1.0 / 16);
        }
    }
    return out;
}

}  // namespace picgen
