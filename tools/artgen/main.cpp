// dustward_artgen: draws every sprite of the game and writes the atlas pages.
//   dustward_artgen --out ASSETS_DIR [--preview FILE.png] [--index SPRITES.md]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "AtlasWriter.h"
#include "Preview.h"
#include "SpriteIndex.h"
#include "draw/Drawers.h"

int main(int argc, char** argv) {
    std::string out, preview, index;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the word after an option by moving i on, so the loop does not read that value as
        // an option itself. When the option is the last argument the result is empty, which later
        // counts the same as leaving the option out.
        auto next = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--out")
            out = next();
        else if (a == "--preview")
            preview = next();
        else if (a == "--index")
            index = next();
        else {
            std::fprintf(
                stderr,
                "usage: dustward_artgen --out DIR [--preview FILE.png] [--index FILE.md]\n");
            // Stops before anything is drawn, with 2 to tell bad usage from a failed write, which
            // ends with 1.
            return 2;
        }
    }
    auto start = std::chrono::steady_clock::now();
    using namespace dw::art;
    SpriteSet set;
    DrawCharacters(set);
    DrawWornGear(set);
    DrawEffects(set);
    DrawGround(set);
    DrawRoads(set);
    DrawBuildings(set);
    DrawRoofs(set);
    DrawNature(set);
    DrawVehicles(set);
    DrawProps(set);
    DrawItemIcons(set);
    DrawUi(set);
    DrawCover(set);

    bool ok = true;
    if (!out.empty()) {
        std::filesystem::create_directories(out + "/atlas");
        // The writer stands on the left of && so it runs whatever ok holds; with ok first, one
        // failed output would skip the ones after it.
        ok = WriteAtlases(set, out + "/atlas") && ok;
    }
    if (!preview.empty()) ok = WritePreview(set, preview) && ok;
    if (!index.empty()) ok = WriteSpriteIndex(set, index) && ok;
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu sprites on %zu pages in %.2f s\n", set.sprites().size(),
                set.Pages().size(), secs);
    return ok ? 0 : 1;
}
