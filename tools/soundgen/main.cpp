// dustward_soundgen: synthesises every sound and music clip of the game.
//   dustward_soundgen --out ASSETS_DIR [--index SOUNDS.md]
#include <chrono>
#include <cstdio>
#include <string>

#include "Synths.h"

int main(int argc, char** argv) {
    std::string out, index;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advances i past the value, so the loop never reads it as a flag; a flag given last
        // yields an empty string, the same as leaving it out.
        auto next = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--out")
            out = next();
        else if (a == "--index")
            index = next();
        else {
            std::fprintf(stderr, "usage: dustward_soundgen --out DIR [--index FILE.md]\n");
            return 2;
        }
    }
    auto start = std::chrono::steady_clock::now();
    using namespace dw::sound;
    ClipSet set;
    AddWeaponSounds(set);
    AddCreatureSounds(set);
    AddWorldSounds(set);
    AddVehicleSounds(set);
    AddAmbientLoops(set);
    AddUiSounds(set);
    AddMusicTracks(set);
    bool ok = true;
    // Without --out nothing is written here and ok stays true.
    if (!out.empty()) ok = set.Write(out) && ok;
    // The call stands left of && so the index is still attempted after a failed Write; swapped, a
    // false ok would skip it.
    if (!index.empty()) ok = set.WriteIndex(index) && ok;
    // Covers synthesis and file output together.
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soundgen: %zu clips in %.2f s\n", set.clips().size(), secs);
    return ok ? 0 : 1;
}
