#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/FolderPath.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace dw {

namespace fs = std::filesystem;
using nlohmann::json;

int SpriteAtlas::LoadFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            pages.push_back(entry.path());
    if (ec) {
        log_.Errorf("Sprite atlas folder '{}' cannot be read: {}", folder, ec.message());
        return 0;
    }
    std::sort(pages.begin(), pages.end());
    int added = 0;
    for (const fs::path& page : pages)
        added += LoadPage(page.string());
    return added;
}

namespace {

bool ReadNumberPair(const json& value, Vec2& out) {
    if (!value.is_array() || value.size() != 2 || !IsFloatNumber(value[0]) ||
        !IsFloatNumber(value[1]))
        return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

}  // namespace

int SpriteAtlas::LoadPage(const std::string& jsonPath) {
    std::ifstream in(jsonPath);
    if (!in) {
        log_.Errorf("{}: cannot open the atlas page", jsonPath);
        return 0;
    }
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_.Errorf("{}: not a JSON object", jsonPath);
        return 0;
    }
    const json* image = doc.contains("image") ? &doc["image"] : nullptr;
    const json* width = doc.contains("width") ? &doc["width"] : nullptr;
    const json* height = doc.contains("height") ? &doc["height"] : nullptr;
    if (!image || !image->is_string() || !width || !width->is_number_integer() || !height ||
        !height->is_number_integer() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        log_.Errorf("{}: an atlas page needs \"image\", \"width\", \"height\" and \"sprites\"",
                    jsonPath);
        return 0;
    }
    const int pageW = width->get<int>(), pageH = height->get<int>();
    if (pageW <= 0 || pageH <= 0) {
        log_.Errorf("{}: page size {}x{} is not positive", jsonPath, pageW, pageH);
        return 0;
    }
    const std::string imageName = image->get<std::string>();
    const auto imagePath = PathInFolder(fs::path(jsonPath).parent_path(), imageName);
    if (!imagePath) {
        log_.Errorf("{}: image '{}' must be a file in the page's folder", jsonPath, imageName);
        return 0;
    }
    const TextureId texture = textures_.AddImage(imagePath->string(), pageW, pageH);

    int added = 0;
    for (const auto& [name, entry] : doc["sprites"].items()) {
        auto fail = [&](const std::string& why) {
            log_.Errorf("{}: sprite '{}': {}", jsonPath, name, why);
        };
        if (!entry.is_object()) {
            fail("not an object");
            continue;
        }
        Sprite s;
        s.name = name;
        s.texture = texture;
        bool ok = true;
        for (const auto& [key, value] : entry.items()) {
            if (key == "x" || key == "y" || key == "w" || key == "h") {
                if (!value.is_number_integer()) {
                    fail("\"" + key + "\" must be an integer");
                    ok = false;
                    continue;
                }
                int v = value.get<int>();
                (key == "x" ? s.x : key == "y" ? s.y : key == "w" ? s.w : s.h) = v;
            } else if (key == "pivot") {
                if (!ReadNumberPair(value, s.pivot)) fail("\"pivot\" must be [x, y]");
            } else if (key == "ppu") {
                if (IsFloatNumber(value) && value.get<float>() > 0)
                    s.pixelsPerUnit = value.get<float>();
                else
                    fail("\"ppu\" must be a positive number");
            } else if (key == "border") {
                if (value.is_array() && value.size() == 4 &&
                    std::all_of(value.begin(), value.end(),
                                [](const json& v) { return IsFloatNumber(v); })) {
                    for (int i = 0; i < 4; ++i)
                        s.border[i] = value[i].get<float>();
                } else {
                    fail("\"border\" must be [left, bottom, right, top]");
                }
            } else {
                fail("unknown key '" + key + "'");
            }
        }
        if (!ok) continue;
        if (s.w <= 0 || s.h <= 0 || s.x < 0 || s.y < 0 || s.x + s.w > pageW || s.y + s.h > pageH) {
            fail(fmt::format("frame {},{} {}x{} lies outside the {}x{} page", s.x, s.y, s.w, s.h,
                             pageW, pageH));
            continue;
        }
        bool isNew = !sprites_.count(name);
        Add(std::move(s), pageW, pageH);
        if (isNew) ++added;
    }
    return added;
}

const Sprite* SpriteAtlas::Add(Sprite s, int textureWidth, int textureHeight) {
    if (auto it = sprites_.find(s.name); it != sprites_.end()) {
        log_.Errorf("Sprite '{}' is defined twice; the first definition is kept", s.name);
        return &it->second;
    }
    const float tw = static_cast<float>(std::max(1, textureWidth));
    const float th = static_cast<float>(std::max(1, textureHeight));
    s.u0 = s.x / tw;
    s.v0 = s.y / th;
    s.u1 = (s.x + s.w) / tw;
    s.v1 = (s.y + s.h) / th;
    if (!(s.pixelsPerUnit > 0)) s.pixelsPerUnit = 32.0f;
    s.size = SizeInUnits(s);
    std::string key = s.name;
    return &sprites_.emplace(std::move(key), std::move(s)).first->second;
}

Vec2 SpriteAtlas::SizeInUnits(const Sprite& s) const {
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
    for (auto& [name, sprite] : sprites_)
        sprite.size = SizeInUnits(sprite);
}

const Sprite* SpriteAtlas::TryFind(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite* SpriteAtlas::Find(const std::string& name) const {
    if (const Sprite* s = TryFind(name)) return s;
    if (reported_.insert(name).second) log_.Errorf("Sprite '{}' not found", name);
    return nullptr;
}

std::vector<const Sprite*> SpriteAtlas::Frames(const std::string& base) const {
    std::vector<const Sprite*> frames;
    while (const Sprite* s = TryFind(base + "_" + std::to_string(frames.size())))
        frames.push_back(s);
    return frames;
}

}  // namespace dw
