/*
 * Builds a whole PNG file in memory from an SDL surface. EncodePng converts the pixels to RGBA,
 * filters them row by row, packs all rows into one zlib stream and wraps that in the IHDR, IDAT
 * and IEND chunks. The converted copy is owned by a smart pointer, so the caller's surface is left
 * as it was.
 */
#include "platform/sdl/PngEncoder.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <zlib.h>

#include "platform/sdl/SdlHandles.h"

namespace dw {
namespace {

// PNG integers are stored high byte first: 300 becomes 0, 0, 1, 44.
void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

/// Appends a chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, std::string_view type, const unsigned char* data,
              std::size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    // The CRC covers type and data but not the length, so its start is noted after the length is
    // written.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    if (size > 0) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::vector<unsigned char> EncodePng(SDL_Surface* surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) return {};
    const int w = rgba->w, h = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;

    // Filter type 1 (Sub): each byte minus the one a pixel to its left.
    std::vector<unsigned char> filtered((rowBytes + 1) * h);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, which may be larger than rowBytes when SDL pads them.
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        unsigned char* out = &filtered[(rowBytes + 1) * y];
        out[0] = 1;
        // The first pixel has no left neighbour; the filter takes that as zero, so its bytes are
        // stored as they are.
        std::memcpy(out + 1, row, std::min<std::size_t>(4, rowBytes));
        // The difference wraps modulo 256: 3 after 5 is stored as 254, and adding 5 gives 3 again.
        for (std::size_t i = 4; i < rowBytes; ++i)
            out[1 + i] = static_cast<unsigned char>(row[i] - row[i - 4]);
    }
    SDL_UnlockSurface(rgba.get());

    // Goes in as the buffer's worst-case capacity; compress2 replaces it with the bytes really
    // written, which is the size IDAT needs.
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                  Z_BEST_SPEED) != Z_OK) {
        SDL_SetError("the PNG's pixels could not be compressed");
        return {};
    }

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(w));
    PutBigEndian(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtered, not interlaced
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packedSize);
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace dw
