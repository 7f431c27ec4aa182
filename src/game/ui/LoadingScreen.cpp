/*
 * Draws a full-screen cover whose bar and percentage copy the progress of an asynchronous
 * operation. CreateLoadingScreen builds the widgets, hands the fill and the label to the component
 * and leaves the whole object inactive. Show stores the operation, activates the object and
 * refreshes once; Update repeats that refresh from the operation it shares.
 */
#include "game/ui/LoadingScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace dw {

void LoadingScreen::Show(std::shared_ptr<AsyncOperation> operation) {
    operation_ = std::move(operation);
    gameObject().SetActive(true);
    // Refreshes at once, so values left by an earlier operation are replaced before Show returns.
    Update();
}

void LoadingScreen::Update() {
    float progress = operation_ ? operation_->progress : 0.0f;
    if (ProgressFill) ProgressFill->fillAmount = progress;
    // Rounds down, so a progress of 0.999 still reads 99%.
    if (ProgressText)
        ProgressText->text =
            fmt::format("Loading... {}%", static_cast<int>(std::floor(progress * 100)));
}

LoadingScreen* CreateLoadingScreen(GameObject& parent) {
    Image* cover = CreateImage(parent, "LoadingScreen", "cover_loading");
    cover->preserveAspect = false;
    cover->rectTransform()->StretchToParent();
    GameObject& go = cover->gameObject();
    auto* screen = go.AddComponent<LoadingScreen>();

    Image* bar = CreateImage(go, "ProgressBar", {}, Color(0, 0, 0, 0.6f));
    bar->raycastTarget = false;
    bar->rectTransform()->SetFixedSize({0.5f, 1}, {520, 18}, {0, -70});
    Image* fill = CreateImage(bar->gameObject(), "Fill", {}, Color(0.86f, 0.62f, 0.28f, 1));
    fill->raycastTarget = false;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    // The inset of 2 on each side leaves the dark bar visible as a rim.
    fill->rectTransform()->StretchToParent(2, 2, 2, 2);
    screen->ProgressFill = fill;

    Text* label = CreateText(go, "ProgressText", "", 20);
    label->color = Color(0.93f, 0.92f, 0.88f, 1);
    label->outline = true;
    label->rectTransform()->SetFixedSize({0.5f, 1}, {400, 30}, {0, -96});
    screen->ProgressText = label;

    go.SetActive(false);
    return screen;
}

}  // namespace dw
