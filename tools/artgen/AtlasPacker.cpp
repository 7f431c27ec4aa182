/*
 * Sorts frame indices by size, fills shelves from left to right and top to bottom, and opens a new
 * page when a frame would pass the bottom edge. Only the current shelf of the newest page takes
 * frames; earlier gaps are not revisited. Results are stored under the input index, so callers
 * keep their own order, and BlitExtruded then draws a frame at its returned position.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace dw::art {

PackResult PackFrames(const std::vector<std::pair<int, int>>& sizes, int maxSize, int padding) {
    std::vector<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps shelves tight.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
        return sizes[a].first > sizes[b].first;
    });

    PackResult result;
    result.frames.resize(sizes.size());
    int page = -1, shelfX = 0, shelfY = 0, shelfH = 0;
    auto openPage = [&]() {
        ++page;
        result.pageSizes.emplace_back(1, 1);
        shelfX = shelfY = shelfH = 0;
    };
    for (int i : order) {
        // Padding counts on both sides: with a limit of 2048 and padding 2, a 2044-pixel frame
        // just fits and a 2045-pixel one is rejected.
        int w = sizes[i].first + 2 * padding, h = sizes[i].second + 2 * padding;
        if (w > maxSize || h > maxSize) {
            result.frames[i] = {i, -1, 0, 0};
            continue;
        }
        if (page < 0) openPage();
        if (shelfX + w > maxSize) {
            shelfY += shelfH;
            shelfX = shelfH = 0;
        }
        // Must follow the shelf wrap, which moves shelfY down and can push the frame past the
        // bottom.
        if (shelfY + h > maxSize) openPage();
        result.frames[i] = {i, page, shelfX + padding, shelfY + padding};
        shelfX += w;
        shelfH = std::max(shelfH, h);
        auto& size = result.pageSizes[page];
        size.first = std::max(size.first, shelfX);
        size.second = std::max(size.second, shelfY + shelfH);
    }
    return result;
}

void BlitExtruded(Image& page, const Image& frame, int x, int y, int padding) {
    for (int j = -padding; j < frame.height() + padding; ++j)
        for (int i = -padding; i < frame.width() + padding; ++i)
            if (page.Contains(x + i, y + j)) page.At(x + i, y + j) = frame.AtClamped(i, j);
}

}  // namespace dw::art
