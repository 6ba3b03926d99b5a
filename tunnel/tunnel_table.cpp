#include "tunnel/tunnel_table.h"

namespace tunnel {

namespace {

// 256 * coordinate / depth, truncated toward zero, plus the window centre.
int32_t projectToCell(int16_t coordinate, int32_t depth) {
    return (256 * int32_t{coordinate}) / depth + windowSize / 2;
}

}  // namespace

void buildCircleTable(TunnelRecords& r) {
    for (size_t i = 0; i < r.circleTable.x.size(); ++i) {
        kit::buildRotationMatrix(r.circleMotion, r.sineTable);
        const kit::Vertex p = kit::rotatePoint(r.circleMotion, 84, 84, 1280);
        r.circleTable.x[i] = p.x;
        r.circleTable.y[i] = p.y;
    }
}

void addTunnelRing(TunnelRecords& r) {
    const int32_t depth = r.ringDepth;
    const uint16_t depthByte = static_cast<uint16_t>((r.ringCounter >> 2) << 8);
    for (size_t i = 0; i < r.circleTable.x.size(); ++i) {
        const int32_t x = projectToCell(r.circleTable.x[i], depth);
        if (x < 0 || x >= windowSize) {
            continue;
        }
        const int32_t y = projectToCell(r.circleTable.y[i], depth);
        if (y < 0 || y >= windowSize) {
            continue;
        }
        const auto angle = static_cast<uint16_t>(i >> 2);
        r.tunnelTable[static_cast<size_t>(y * windowSize + x)] =
            static_cast<uint16_t>((depthByte | angle) & 0xFFFF);
    }
    r.ringDepth = static_cast<int16_t>(r.ringDepth - 1);
    r.ringCounter = static_cast<uint16_t>(r.ringCounter + 1);
}

void fillHolesFromBelow(TunnelRecords& r) {
    // Cells of the last row have no cell below and stay as they are.
    for (size_t i = 0; i + windowSize < r.tunnelTable.size(); ++i) {
        if (isEmptyCell(r.tunnelTable[i])) {
            r.tunnelTable[i] = r.tunnelTable[i + windowSize];
        }
    }
}

void fillHolesFromNext(TunnelRecords& r) {
    // Column 159 takes column 0 of the next row; the very last cell has no next.
    for (size_t i = 0; i + 1 < r.tunnelTable.size(); ++i) {
        if (isEmptyCell(r.tunnelTable[i])) {
            r.tunnelTable[i] = r.tunnelTable[i + 1];
        }
    }
}

void fillTunnelHoles(TunnelRecords& r) {
    fillHolesFromBelow(r);
    fillHolesFromNext(r);
}

}  // namespace tunnel
