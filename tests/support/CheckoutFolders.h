#pragma once
// Tests read the checkout's content and the build's generated assets; the game
// itself finds its folders at run time, so its options start empty.
#include <string>

#include "game/core/GameOptions.h"

namespace dw::test {

inline const std::string kCheckoutContent = DUSTWARD_SOURCE_DIR "/data";
inline const std::string kBuildAssets = DUSTWARD_BUILD_DIR "/assets";

/// Game options that read the checkout, as the built game does.
inline GameOptions CheckoutGameOptions() {
    GameOptions options;
    options.contentDir = kCheckoutContent;
    options.assetsDir = kBuildAssets;
    return options;
}

}  // namespace dw::test
