/*
 * Reads page manifests into sprites and serves them by name. LoadFolder passes each page to
 * LoadPage, which checks the page as a whole, registers its image once, then checks each frame and
 * hands the good ones to Add. Add derives texture coordinates and world size from the pixel
 * rectangle and stores the sprite. Loading problems go to the caller's error list, while problems
 * in direct calls go to the log.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentSource.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace dw {

using content::Json;

int SpriteAtlas::LoadFolder(const ContentSource& assets, std::string_view folder,
                            ContentErrors& errors) {
    std::optional<std::vector<std::string>> pages = assets.List(folder, ".json");
    if (!pages) {
        errors.push_back({assets.Shown(folder), "", "", "the atlas folder cannot be read"});
        return 0;
    }
    int added = 0;
    for (const std::string& page : *pages)
        added += LoadPage(assets, JoinContentPath(folder, page), errors);
    return added;
}

namespace {

// "atlas/page.json" gives "atlas"; a path without a slash gives an empty folder.
std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// The type is checked first, so get is not reached for a value that is not a number. Both ends of
// the range are allowed.
bool IsNumberIn(const Json& value, float min, float max) {
    return IsFloatNumber(value) && value.get<float>() >= min && value.get<float>() <= max;
}

/// The optional keys that shape a sprite; a bad one is reported and keeps its
/// default (the frame itself is fine).
void ReadLooks(ContentReader& entry, Sprite& s) {
    if (const Json* ppu = entry.Take("ppu")) {
        // The range lets 0 through, hence the extra test: the world size is divided by this value.
        if (IsNumberIn(*ppu, 0.0f, SpriteAtlas::kMaxPixelsPerUnit) && ppu->get<float>() > 0)
            s.pixelsPerUnit = ppu->get<float>();
        else
            entry.Fail("ppu", fmt::format("\"ppu\" must be a positive number up to {}, got {}",
                                          SpriteAtlas::kMaxPixelsPerUnit, ppu->dump()));
    }
    if (const Json* pivot = entry.Take("pivot")) {
        constexpr float kMax = SpriteAtlas::kMaxPivot;
        if (pivot->is_array() && pivot->size() == 2 && IsNumberIn((*pivot)[0], -kMax, kMax) &&
            IsNumberIn((*pivot)[1], -kMax, kMax))
            s.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
        else
            entry.Fail("pivot", fmt::format("\"pivot\" must be [x, y] within {}..{}, got {}", -kMax,
                                            kMax, pivot->dump()));
    }
    if (const Json* border = entry.Take("border")) {
        // Insets of a 9-slice: each side within the frame, opposite sides not overlapping.
        const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
        bool ok = border->is_array() && border->size() == 4 && IsNumberIn((*border)[0], 0, w) &&
                  IsNumberIn((*border)[1], 0, h) && IsNumberIn((*border)[2], 0, w) &&
                  IsNumberIn((*border)[3], 0, h);
        // Sides that fit singly may still overlap: on a frame 32 wide, left 20 and right 16 add up
        // to 36 and are refused. The leading ok keeps the elements from being read unless the
        // array has the right shape.
        ok = ok && (*border)[0].get<float>() + (*border)[2].get<float>() <= w &&
             (*border)[1].get<float>() + (*border)[3].get<float>() <= h;
        if (ok) {
            for (int i = 0; i < 4; ++i)
                s.border[i] = (*border)[i].get<float>();
        } else {
            entry.Fail("border",
                       "\"border\" must be [left, bottom, right, top], each side within the " +
                           fmt::format("{}x{} frame, got {}", s.w, s.h, border->dump()));
        }
    }
}

}  // namespace

// Faults come at two levels: one in the page's own keys gives up the whole page before its texture
// is registered, while one in a frame skips only that frame.
int SpriteAtlas::LoadPage(const ContentSource& assets, std::string_view path,
                          ContentErrors& errors) {
    std::optional<ContentFile> file = assets.ReadFile(path, errors);
    if (!file) return 0;
    std::optional<Json> doc = content::Parse(*file, errors);
    if (!doc) return 0;
    ContentReader page(*doc, errors, ContentPlace{file->name, "", "", KeyPathStyle::kPointer, ""});
    if (!page.IsObject()) return 0;

    std::string imageName;
    int pageW = 0, pageH = 0;
    // A single & does not short-circuit, so all four keys are checked even after one is missing.
    // The reads below stand left of && for the same reason.
    bool ok = page.Require("image") & page.Require("width") & page.Require("height") &
              page.Require("sprites");
    const bool imageRead = page.Read("image", imageName);
    ok = imageRead && ok;
    ok = page.Read("width", pageW, 1, kMaxPageSize) && ok;
    ok = page.Read("height", pageH, 1, kMaxPageSize) && ok;
    const Json* sprites = page.Take("sprites");
    if (sprites && !sprites->is_object())
        ok = page.Fail("sprites", "expected an object of sprites by name, got " +
                                      std::string(sprites->type_name()));
    // The image lies in the page's folder (or below it), and it is there.
    const std::string imagePath = JoinContentPath(FolderOf(path), imageName);
    if (imageRead && page.Has("image")) {
        if (!ContentSource::IsPlainPath(imageName))
            ok = page.Fail("image", "'" + imageName + "' must be a file in the page's folder");
        else if (!assets.Exists(imagePath))
            ok = page.Fail("image", "'" + imageName + "' is missing");
    }
    if (!ok || !sprites) return 0;

    // All frames of the page share this one texture id.
    const TextureId texture = textures_.AddImage(assets.Locate(imagePath), pageW, pageH);
    ContentReader list(page, "sprites", *sprites);
    int added = 0;
    for (const auto& [name, value] : sprites->items()) {
        list.Take(name);
        ContentReader entry(value, errors,
                            ContentPlace{file->name, "sprite '" + name + "'", list.PathOf(name),
                                         KeyPathStyle::kPointer, ""});
        if (!entry.IsObject()) continue;
        Sprite s;
        s.name = name;
        s.texture = texture;
        bool frameOk = entry.Read("x", s.x) & entry.Read("y", s.y) & entry.Read("w", s.w) &
                       entry.Read("h", s.h);
        // In 64 bits: x + w of two ints may pass any int.
        const std::int64_t x = s.x, y = s.y, w = s.w, h = s.h;
        // The far edge may touch the page's edge: on a page 64 wide, x = 56 with w = 8 ends at 64
        // and fits, while x = 60 ends at 68 and is refused.
        if (frameOk && (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > pageW || y + h > pageH))
            frameOk = entry.Fail({}, fmt::format("frame {},{} {}x{} lies outside the {}x{} page",
                                                 s.x, s.y, s.w, s.h, pageW, pageH));
        if (!frameOk) {
            // The frame is refused whole: its other keys need no report of their own.
            for (const char* key : {"ppu", "pivot", "border"})
                entry.Take(key);
            continue;
        }
        ReadLooks(entry, s);
        entry.Finish();
        // Add refuses duplicates too, but only logs them. Testing here records the error with its
        // place in the file and keeps the sprite out of the count.
        if (sprites_.count(name)) {
            errors.push_back(
                {file->name, "", entry.place().path,
                 "sprite '" + name + "' is defined twice; the first definition is kept"});
            continue;
        }
        Add(std::move(s), pageW, pageH);
        ++added;
    }
    return added;
}

const Sprite* SpriteAtlas::Add(Sprite s, int textureWidth, int textureHeight) {
    if (auto it = sprites_.find(s.name); it != sprites_.end()) {
        log_.Errorf("Sprite '{}' is defined twice; the first definition is kept", s.name);
        return &it->second;
    }
    // At least 1, so that a zero texture size cannot divide by zero. In a texture 256 wide, x = 64
    // and w = 32 give u0 = 0.25 and u1 = 0.375.
    const float tw = static_cast<float>(std::max(1, textureWidth));
    const float th = static_cast<float>(std::max(1, textureHeight));
    s.u0 = s.x / tw;
    s.v0 = s.y / th;
    s.u1 = (s.x + s.w) / tw;
    s.v1 = (s.y + s.h) / th;
    // Written as a negation so that NaN takes the default as well as zero and negative values.
    if (!(s.pixelsPerUnit > 0)) s.pixelsPerUnit = 32.0f;
    s.size = SizeInUnits(s);
    // The key is a separate copy because the sprite, name included, is moved in the same call.
    std::string key = s.name;
    return &sprites_.emplace(std::move(key), std::move(s)).first->second;
}

Vec2 SpriteAtlas::SizeInUnits(const Sprite& s) const {
    // With 32 pixels per metre and 2 metres per unit, a world unit spans 64 pixels, so a frame 128
    // wide is 2 units wide.
    float pixelsPerWorldUnit = s.pixelsPerUnit * metresPerUnit_;
    return {s.w / pixelsPerWorldUnit, s.h / pixelsPerWorldUnit};
}

void SpriteAtlas::SetMetresPerUnit(float metres) {
    if (!(metres > 0.0f)) {
        log_.Errorf("Metres per world unit must be positive (got {}); kept {}", metres,
                    metresPerUnit_);
        return;
    }
    metresPerUnit_ = metres;
    // Sizes are rewritten in place, so pointers already handed out see the new size.
    for (auto& [name, sprite] : sprites_)
        sprite.size = SizeInUnits(sprite);
}

const Sprite* SpriteAtlas::TryFind(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite* SpriteAtlas::Find(const std::string& name) const {
    if (const Sprite* s = TryFind(name)) return s;
    if (reported_.insert(name).second)
        log_.Errorf("Sprite '{}' is not in the atlas: nothing is drawn for it", name);
    return nullptr;
}

std::vector<const Sprite*> SpriteAtlas::Frames(const std::string& base) const {
    std::vector<const Sprite*> frames;
    // The count so far is the next frame's number: with _0, _1 and _3 present, the result is the
    // first two, and without _0 it is empty. TryFind is used because the miss that ends the loop
    // is expected and must not be logged.
    while (const Sprite* s = TryFind(base + "_" + std::to_string(frames.size())))
        frames.push_back(s);
    return frames;
}

}  // namespace dw
