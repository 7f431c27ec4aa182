#pragma once
// Shelf packing of sprite frames into pages of at most 2048x2048, with a
// padding of extruded edge pixels so filtering never bleeds in a neighbour.
#include <string>
#include <vector>

#include "Image.h"

namespace dw::art {

struct PackedFrame {
    int sprite = 0;  // index into the input list
    int page = 0;
    int x = 0, y = 0;  // top-left of the frame (inside the padding)
};

struct PackResult {
    std::vector<PackedFrame> frames;
    std::vector<std::pair<int, int>> pageSizes;  // width, height per page
};

inline constexpr int kMaxPageSize = 2048;
inline constexpr int kPadding = 2;

/// Places frames of the given sizes on as many pages as needed; tallest first.
/// A frame that cannot fit on any page gets page -1.
PackResult PackFrames(const std::vector<std::pair<int, int>>& sizes, int maxSize = kMaxPageSize,
                      int padding = kPadding);

/// Copies `frame` into `page` at (x, y) and repeats its edge pixels `padding` times outward.
void BlitExtruded(Image& page, const Image& frame, int x, int y, int padding = kPadding);

}  // namespace dw::art
