#pragma once
// Encodes a surface as an 8-bit RGBA PNG, built for speed over size: zlib's
// fastest level on rows filtered by their left neighbour. Saving a screenshot
// at zlib's default level, as SDL_image does, took most of a screenshot run.
#include <vector>

#include <SDL.h>

namespace dw {

/// The PNG file's bytes for `surface` (any pixel format); empty on failure,
/// with the reason in SDL_GetError.
std::vector<unsigned char> EncodePng(SDL_Surface* surface);

}  // namespace dw
