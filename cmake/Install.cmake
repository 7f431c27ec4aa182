# `cmake --install build --prefix P` lays out a game that runs from P alone:
#   P/bin/dustward
#   P/share/dustward/data      the authored content
#   P/share/dustward/assets    the generated art and sound, and the fonts
# The game looks for share/dustward relative to its own folder (see
# src/platform/folders/GameFolders.h), so keep these two paths in step with it.

set(DUSTWARD_FONT_DIR /usr/share/fonts/truetype/dejavu
    CACHE PATH "Where the DejaVu fonts are copied from into the installed assets")

install(TARGETS dustward RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/dustward/data)
# The stamps and indexes are the build's bookkeeping, not the game's.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/dustward/assets
    PATTERN ".stamp" EXCLUDE
    PATTERN "*.md" EXCLUDE)
# Copied rather than relied on, so the installed game draws text on a system
# without them; it falls back to the system's copy when these are missing.
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(EXISTS ${DUSTWARD_FONT_DIR}/${font})
        install(FILES ${DUSTWARD_FONT_DIR}/${font} DESTINATION share/dustward/assets/fonts)
    else()
        message(WARNING "${DUSTWARD_FONT_DIR}/${font} is missing: the installed game will use the system's fonts")
    endif()
endforeach()
# The fonts' licence travels with them.
set(DUSTWARD_FONT_LICENSE /usr/share/doc/fonts-dejavu-core/copyright
    CACHE FILEPATH "The licence installed beside the copied fonts")
if(EXISTS ${DUSTWARD_FONT_LICENSE})
    install(FILES ${DUSTWARD_FONT_LICENSE} DESTINATION share/dustward/assets/fonts RENAME LICENSE)
endif()
