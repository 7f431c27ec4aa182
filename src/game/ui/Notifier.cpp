#include "game/ui/Notifier.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

// Over the windows, under the death screen's shade (a notice there still shows: 45 > 40).
constexpr int kSortOrder = 45;
constexpr Vec2 kBlockSize{330, 40};
constexpr float kMargin = 4, kGap = 8;
// Windows are centred and the character screen, the tallest, is this tall.
constexpr float kTallestWindow = 624;

// Where the row of notices starts, in canvas units: in the room above any
// window's title bar when it holds them (a wide screen), else just under the
// title bar (a phone's canvas is barely taller than the window).
float NoticeTop(float canvasHeight) {
    const float windowTop = (canvasHeight - kTallestWindow) / 2;
    if (windowTop >= kBlockSize.y + 2 * kMargin) return kMargin;
    return std::max(0.0f, windowTop) + skin::kHeaderHeight + kMargin;
}

}  // namespace

void NotifierBlock::SetUpText(const std::string& message, Color color) {
    if (Text* label = text.Get()) {
        label->text = message;
        label->color = color;
    }
    age_ = 0.0f;
    if (CanvasGroup* g = group.Get()) g->alpha = 0.0f;
}

void NotifierBlock::Update() {
    age_ += engine().time().unscaledDeltaTime;
    if (CanvasGroup* g = group.Get()) g->alpha = std::min(1.0f, age_ / kFadeIn);
    if (age_ >= kLifetime && !gameObject().IsDestroyRequested()) scene().Destroy(&gameObject());
}

void NotifierSystem::SendNotification(const std::string& message, Color color) {
    GameObject* parent = holder.Get();
    if (!parent) return;
    Image* box = CreateImage(*parent, "Notification", "ui_panel_light");
    box->type = Image::Type::Sliced;
    box->raycastTarget = false;
    box->rectTransform()->SetFixedSize({0.5f, 0}, kBlockSize);
    GameObject& go = box->gameObject();
    auto* block = go.AddComponent<NotifierBlock>();
    block->group = go.AddComponent<CanvasGroup>();
    Text* label = skin::Label(go, "Text", "", {14, 0}, {kBlockSize.x - 28, kBlockSize.y}, 18);
    label->bold = true;
    label->outline = true;
    block->text = label;
    block->SetUpText(message, color);
    // Waiting while inactive: its seconds start when it shows.
    go.SetActive(false);
    LateUpdate();
}

int NotifierSystem::count() const {
    const GameObject* parent = holder.Get();
    if (!parent) return 0;
    int n = 0;
    for (const GameObject* child : parent->children())
        if (!child->IsDestroyRequested()) ++n;
    return n;
}

int NotifierSystem::shownCount() const {
    const GameObject* parent = holder.Get();
    if (!parent) return 0;
    int n = 0;
    for (const GameObject* child : parent->children())
        if (!child->IsDestroyRequested() && child->activeSelf()) ++n;
    return n;
}

void NotifierSystem::LateUpdate() {
    GameObject* parent = holder.Get();
    if (!parent) return;
    // The oldest show, in a row centred at the top; the others wait.
    const int shown = std::min(count(), kMaxShown);
    const float top = NoticeTop(parent->GetComponent<RectTransform>()->rect().h);
    const float step = kBlockSize.x + kGap;
    float x = -(shown - 1) * step / 2;
    int placed = 0;
    for (GameObject* child : parent->children()) {
        if (child->IsDestroyRequested()) continue;
        const bool show = placed < shown;
        if (show) {
            if (auto* rt = child->GetComponent<RectTransform>()) rt->anchoredPosition = {x, top};
            x += step;
            ++placed;
        }
        if (child->activeSelf() != show) child->SetActive(show);
    }
}

NotifierSystem* CreateNotifier(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "NotifierCanvas");
    canvas->sortOrder = kSortOrder;
    auto* notifier = canvas->gameObject().AddComponent<NotifierSystem>();
    RectTransform* holder = CreateWidget(canvas->gameObject(), "Notifications");
    holder->StretchToParent();
    notifier->holder = &holder->gameObject();
    return notifier;
}

}  // namespace dw
