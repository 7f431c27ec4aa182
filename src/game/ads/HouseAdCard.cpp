/*
 * Builds and runs a full-screen card that closes by itself after a few seconds or when its button
 * is clicked. CreateHouseAdCard assembles the hidden canvas once; ShowCard then fills in the next
 * entry and switches it on, and Update counts the time. Both the timeout and the button end in
 * Skip, which hides the card and tells the caller.
 */
#include "game/ads/HouseAdCard.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/content/ContentList.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

constexpr const char* kFile = "ads/house_cards.json";
// Over the windows and the log, under the gamepad's focus frame.
constexpr int kSortOrder = 95;
constexpr Vec2 kCardSize{640, 330};

}  // namespace

HouseCardContent HouseCardContent::Load(const ContentSource& source, ContentErrors& errors) {
    HouseCardContent out;
    ReadContentList(source, kFile, "cards", errors, [&](ContentReader& r, std::size_t) {
        HouseCard card;
        r.ReadText("title", card.title);
        r.ReadText("text", card.text);
        r.ReadText("icon", card.icon);
        r.Finish();
        // An entry that fails to read is left out while the others are kept, so the list can end
        // up shorter than the file's, or empty.
        if (!r.failed()) out.cards.push_back(std::move(card));
    });
    return out;
}

bool HouseAdCard::isShown() const {
    return card && card->activeSelf();
}

void HouseAdCard::ShowCard(std::function<void()> closed) {
    // Closes a card that is still up, so its caller gets the closed callback before the new one
    // replaces it.
    if (isShown()) Skip();
    closed_ = std::move(closed);
    shownFor_ = 0.0f;
    if (content && !content->cards.empty()) {
        // Cycles through the cards in file order: with three cards the indices run 0, 1, 2, 0. An
        // empty list must be ruled out first, since the modulo would divide by zero.
        const HouseCard& c = content->cards[next_++ % content->cards.size()];
        if (Title) Title->text = c.title;
        if (Body) Body->text = c.text;
        if (Icon) Icon->sprite = c.icon;
    }
    if (card) card->SetActive(true);
}

void HouseAdCard::Skip() {
    if (!isShown()) return;
    // Hidden before the callback runs, so isShown() is already false inside it and a nested Skip()
    // returns at once.
    card->SetActive(false);
    if (auto done = std::move(closed_)) done();
    closed_ = nullptr;
}

void HouseAdCard::Update() {
    if (!isShown()) return;
    // Unscaled time keeps the countdown running when game time is slowed or stopped.
    shownFor_ += engine().time().unscaledDeltaTime;
    // Rounded up, so after 0.5 s the remaining 5.5 s read "Skip (6)", and after 5.2 s "Skip (1)".
    // The max keeps a late frame from going below zero.
    if (Text* caption = SkipCaption.Get())
        caption->text = fmt::format(
            "Skip ({})", static_cast<int>(std::ceil(std::max(0.0f, kShownSeconds - shownFor_))));
    if (shownFor_ >= kShownSeconds) Skip();
}

HouseAdCard* CreateHouseAdCard(Scene& scene, const HouseCardContent& content) {
    Canvas* canvas = CreateCanvas(scene, "HouseAdCanvas");
    canvas->sortOrder = kSortOrder;
    GameObject& root = canvas->gameObject();
    // The component sits on the canvas root, not on the object that is switched off, so hiding the
    // card does not deactivate the component's own object.
    auto* ad = root.AddComponent<HouseAdCard>();
    // Only the address is kept, so the content must outlive the component.
    ad->content = &content;

    Image* shade = CreateImage(root, "HouseAd", {}, Color(0, 0, 0, 0.6f));
    shade->rectTransform()->StretchToParent();
    GameObject& holder = shade->gameObject();
    // The shade is the parent of everything drawn, so switching this one object shows or hides the
    // whole card.
    ad->card = &holder;

    Image* frame = CreateImage(holder, "Card", "ui_panel");
    frame->type = Image::Type::Sliced;
    frame->rectTransform()->SetFixedSize({0.5f, 0.5f}, kCardSize);
    GameObject& box = frame->gameObject();
    Image* band = CreateImage(box, "Band", "ui_panel_header");
    band->type = Image::Type::Sliced;
    band->raycastTarget = false;
    Place(band->rectTransform(), {0, 0}, {kCardSize.x, 40});
    Label(band->gameObject(), "From", "Dustward  \xC2\xB7  survivor's notes", {18, 0},
          {kCardSize.x - 36, 40}, 17, kLight)
        ->bold = true;

    Image* iconFrame = CreateImage(box, "IconFrame", "ui_slot_empty");
    iconFrame->type = Image::Type::Sliced;
    iconFrame->raycastTarget = false;
    Place(iconFrame->rectTransform(), {28, 70}, {150, 150});
    Image* icon = CreateImage(iconFrame->gameObject(), "Icon");
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->rectTransform()->StretchToParent(16, 16, 16, 16);
    ad->Icon = icon;

    // The icon frame ends at 28 + 150 = 178, so the text starts 26 units after it; its width of
    // 640 - 230 = 410 ends at 614, leaving 26 on the right.
    Text* title = Label(box, "Title", "", {204, 64}, {kCardSize.x - 230, 40}, 26, kWarm);
    title->bold = true;
    ad->Title = title;
    Text* body = CreateText(box, "Body", "", 18);
    Place(body->rectTransform(), {204, 110}, {kCardSize.x - 230, 140});
    body->color = kLight;
    body->align = TextAlign::Left;
    body->valign = TextVAlign::Top;
    body->wrap = true;
    ad->Body = body;

    Button* skip = SkinnedButton(box, "SkipButton", "Skip", "ui_button_normal");
    skip->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 1}, {170, 50}, {-20, -20});
    ad->SkipButton = skip;
    ad->SkipCaption = skip->gameObject().GetComponentInChildren<Text>();
    // The listener holds a checked reference, so a click after the component is gone does nothing.
    ObjectRef<HouseAdCard> self(ad);
    skip->onClick.AddListener([self] {
        if (self) self->Skip();
    });
    holder.SetActive(false);
    return ad;
}

}  // namespace dw
