#pragma once

#include "tools/assetc/core/ByteWriter.h"

namespace assetc {

/// A rectangle of the animation files, by its least corner.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    void write(ByteWriter& out) const { out.int16(x).int16(y).int16(width).int16(height); }
    void writeCorners(ByteWriter& out) const { out.int16(x).int16(y).int16(x + width).int16(y + height); }
    auto operator<=>(const Box&) const = default;
};

} // namespace assetc
