/*
 * Clears old atlas files from the output directory, then runs one asynchronous job per page name.
 * A job collects its sprites, packs them, draws filtered copies into page images and writes JSON,
 * PNG and BMP files for the packed pages. The jobs share the sprite set for reading only, and
 * their results are combined into one success flag.
 */
#include "AtlasWriter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "AtlasPacker.h"
#include "Filters.h"
#include "PngWriter.h"

namespace dw::art {

namespace {
// Pivots are written with four decimals rather than as widened floats.
double Rounded(float v) {
    return std::round(v * 10000.0) / 10000.0;
}

bool WritePage(const SpriteSet& set, const std::string& pageName, const std::string& atlasDir) {
    // The pointers, the sizes and PackedFrame::sprite share one index, so the two lists must be
    // filled in the same order.
    std::vector<const Sprite*> sprites;
    for (const Sprite& s : set.sprites())
        if (s.page == pageName) sprites.push_back(&s);
    std::vector<std::pair<int, int>> sizes;
    for (const Sprite* s : sprites)
        sizes.emplace_back(s->image.width(), s->image.height());
    PackResult packed = PackFrames(sizes);
    for (const PackedFrame& f : packed.frames)
        if (f.page < 0)
            std::fprintf(stderr, "artgen: sprite %s is larger than a page, skipped\n",
                         sprites[f.sprite]->name.c_str());

    bool ok = true;
    for (std::size_t p = 0; p < packed.pageSizes.size(); ++p) {
        // The first page keeps the plain name and p = 1 gives the suffix _2.
        std::string name = p == 0 ? pageName : pageName + "_" + std::to_string(p + 1);
        auto [w, h] = packed.pageSizes[p];
        Image page(w, h);
        nlohmann::json frames = nlohmann::json::object();
        for (const PackedFrame& f : packed.frames) {
            if (f.page != static_cast<int>(p)) continue;
            const Sprite& s = *sprites[f.sprite];
            // The filters change pixels in place, so they work on a copy; the set is const and
            // shared with the other jobs.
            Image frame = s.image;
            BleedColor(frame);
            Dither(frame);
            // Extrusion comes last so that the padding repeats the filtered edge pixels.
            BlitExtruded(page, frame, f.x, f.y);
            nlohmann::json j = {{"x", f.x},
                                {"y", f.y},
                                {"w", s.image.width()},
                                {"h", s.image.height()},
                                {"pivot", {Rounded(s.pivot.x), Rounded(s.pivot.y)}},
                                {"ppu", s.ppu}};
            if (s.hasBorder) j["border"] = {s.border[0], s.border[1], s.border[2], s.border[3]};
            frames[s.name] = std::move(j);
        }
        nlohmann::json doc = {
            {"image", name + ".png"}, {"width", w}, {"height", h}, {"sprites", frames}};
        std::ofstream out(atlasDir + "/" + name + ".json");
        out << doc.dump(1) << "\n";
        // The old ok value stands last so that a failure on an earlier page does not short-circuit
        // the writes for this one.
        ok = WritePng(page, atlasDir + "/" + name + ".png") &&
             WriteBmp(page, atlasDir + "/" + name + ".bmp") && out.good() && ok;
    }
    return ok;
}
}  // namespace

bool WriteAtlases(const SpriteSet& set, const std::string& atlasDir) {
    // Pages left from an earlier run (a spill page that is no longer needed) must not linger.
    std::error_code ec;
    // This must finish before the jobs start, or it could delete their new files. A directory that
    // cannot be opened sets ec and yields an empty loop.
    for (const auto& entry : std::filesystem::directory_iterator(atlasDir, ec)) {
        auto ext = entry.path().extension();
        if (ext == ".png" || ext == ".bmp" || ext == ".json")
            std::filesystem::remove(entry.path(), ec);
    }
    std::vector<std::future<bool>> jobs;
    for (const std::string& page : set.Pages())
        jobs.push_back(std::async(std::launch::async, [&set, page, &atlasDir] {
            return WritePage(set, page, atlasDir);
        }));
    bool ok = true;
    // get() stands before ok so that each job is waited for even after one has failed.
    for (auto& j : jobs)
        ok = j.get() && ok;
    return ok;
}

}  // namespace dw::art
