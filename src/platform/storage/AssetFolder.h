#pragma once
// The generated assets loaded from a folder of the file system (the desktop's
// asset folder, found at start-up).
#include <string>

#include "engine/runtime/AssetLoader.h"

namespace dw {

/// Loads the assets of `folder` (see LoadAssets over a content source). An
/// empty `folder` (none was found) is logged and loads nothing: the game then
/// runs without art or sound, which is no error.
AssetLoadResult LoadAssets(Engine& engine, const std::string& folder);

}  // namespace dw
