/*
 * Builds the player's content from one tuning file and two animator controllers, starting from the
 * defaults in PlayerContent. Whatever the tuning file leaves out keeps its default, and problems
 * go to the shared error list instead of stopping the load. Need bars are read through ReadBar,
 * which accepts or rejects a bar's three numbers together.
 */
#include "game/player/PlayerContent.h"

#include <optional>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentSource.h"

namespace dw {

namespace {

constexpr const char* kTuning = "tuning/player.json";
constexpr float kNeedLimit = 100000.0f;

void ReadBar(ContentReader& needs, const char* key, StatBarRange& out) {
    const content::Json* value = needs.Take(key);
    if (!value) return;
    ContentReader bar(needs, key, *value);
    if (!bar.IsObject()) return;
    // Reading into a copy keeps a half-valid bar out of the result. A bar giving only "max" keeps
    // its current minimum and start.
    StatBarRange read = out;
    bar.Read("min", read.minValue, -kNeedLimit, kNeedLimit);
    bar.Read("max", read.maxValue, -kNeedLimit, kNeedLimit);
    bar.Read("start", read.start, -kNeedLimit, kNeedLimit);
    // The negated test rejects equal limits and NaN too. The start is not compared with the limits
    // here; PlayerNeeds::Reset clamps it into the range.
    if (!(read.minValue < read.maxValue)) {
        bar.Fail({}, "\"min\" must be below \"max\"");
        return;
    }
    if (!bar.failed()) out = read;
}

// Each early return leaves the remaining fields at their defaults.
void LoadTuning(const ContentSource& source, ContentErrors& errors, PlayerContent& out) {
    std::optional<ContentFile> file = source.ReadFile(kTuning, errors);
    if (!file) return;
    std::optional<content::Json> doc = content::Parse(*file, errors);
    if (!doc) return;
    ContentReader root(*doc, errors, file->name);
    if (!root.IsObject()) return;
    root.Read("outfit", out.outfit);
    root.Read("colliderRadius", out.colliderRadius, 0.01f, 2.0f);
    root.Read("mass", out.mass, 1.0f, 1000.0f);
    root.Read("footstepStride", out.footstepStride, 0.01f, 10.0f);
    root.Read("maxWeightToCarry", out.maxWeightToCarry, 0.0f, 1000.0f);
    if (const content::Json* needs = root.Take("needs")) {
        ContentReader n(root, "needs", *needs);
        if (!n.IsObject()) return;
        ReadBar(n, "hp", out.needs.hp);
        ReadBar(n, "hunger", out.needs.hunger);
        ReadBar(n, "thirst", out.needs.thirst);
        ReadBar(n, "tiredness", out.needs.tiredness);
        ReadBar(n, "endurance", out.needs.endurance);
    }
}

}  // namespace

PlayerContent LoadPlayerContent(const ContentSource& source, ContentErrors& errors) {
    PlayerContent out;
    // A failed tuning read does not skip the animators, so one run collects the errors of all
    // three files.
    LoadTuning(source, errors, out);
    out.bodyAnimator = LoadAnimatorController(source, "animators/player_body.json", errors);
    out.clothesAnimator = LoadAnimatorController(source, "animators/clothes_layer.json", errors);
    return out;
}

}  // namespace dw
