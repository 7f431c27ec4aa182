#include "platform/sdl/SdlKeyNames.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "platform/sdl/SdlInputMapper.h"

namespace dw {

Key KeyFromSdlName(std::string_view name) {
    if (name.empty()) return Key::Unknown;
    std::string spaced(name);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    // The lookup reads SDL's own table: no SDL_Init is needed.
    const SDL_Keycode code = SDL_GetKeyFromName(spaced.c_str());
    return code == SDLK_UNKNOWN ? Key::Unknown : MapSdlKey(code);
}

}  // namespace dw
