# Our art and sound are drawn and synthesised at build time by two small tools.
# Each tool's output is stamped, so assets regenerate only when a generator
# changes (the stamp depends on the tool executable, which relinks on any
# source change). Each run also writes its index next to the assets; the
# tests compare it with the committed tools/*/SPRITES.md and SOUNDS.md.

set(DUSTWARD_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

file(GLOB_RECURSE artgen_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/artgen/*.cpp)
add_executable(dustward_artgen ${artgen_sources})
target_compile_options(dustward_artgen PRIVATE ${DUSTWARD_WARNINGS})
target_link_libraries(dustward_artgen PRIVATE SDL2::SDL2 SDL2_image::SDL2_image nlohmann_json::nlohmann_json)

file(GLOB_RECURSE soundgen_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
add_executable(dustward_soundgen ${soundgen_sources})
target_compile_options(dustward_soundgen PRIVATE ${DUSTWARD_WARNINGS})
target_link_libraries(dustward_soundgen PRIVATE nlohmann_json::nlohmann_json)

# In a sanitizer build the generators run sanitized too; SDL's own small leaks
# in the image writers are not ours and are suppressed by library name.
set(generator_environment SDL_VIDEODRIVER=dummy)
if(DUSTWARD_SANITIZE)
    list(APPEND generator_environment
        LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/tools.supp:print_suppressions=0)
endif()

set(art_stamp ${DUSTWARD_ASSET_DIR}/atlas/.stamp)
add_custom_command(
    OUTPUT ${art_stamp}
    COMMAND ${CMAKE_COMMAND} -E env ${generator_environment} $<TARGET_FILE:dustward_artgen> --out ${DUSTWARD_ASSET_DIR}
            --index ${DUSTWARD_ASSET_DIR}/atlas/SPRITES.md
    COMMAND ${CMAKE_COMMAND} -E touch ${art_stamp}
    DEPENDS dustward_artgen
    COMMENT "Drawing sprites into atlas pages"
    VERBATIM)

set(sound_stamp ${DUSTWARD_ASSET_DIR}/sounds/.stamp)
add_custom_command(
    OUTPUT ${sound_stamp}
    COMMAND ${CMAKE_COMMAND} -E env ${generator_environment} $<TARGET_FILE:dustward_soundgen> --out ${DUSTWARD_ASSET_DIR}
            --index ${DUSTWARD_ASSET_DIR}/sounds/SOUNDS.md
    COMMAND ${CMAKE_COMMAND} -E touch ${sound_stamp}
    DEPENDS dustward_soundgen
    COMMENT "Synthesising sounds and music"
    VERBATIM)

add_custom_target(dustward_assets ALL DEPENDS ${art_stamp} ${sound_stamp})
