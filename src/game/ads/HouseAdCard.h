#pragma once
// The offline provider's interstitial: a card of our own about the game (a
// tip for surviving), shown over everything for a few seconds and skippable
// at once. The cards' texts and icons are data: data/ads/house_cards.json.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class ContentSource;

class Button;
class GameObject;
class Image;
class Scene;
class Text;

struct HouseCard {
    std::string title;
    std::string text;
    std::string icon;
};

struct HouseCardContent {
    std::vector<HouseCard> cards;
    static HouseCardContent Load(const ContentSource& source, ContentErrors& errors);
};

class HouseAdCard : public Component {
public:
    /// Real seconds a card stays when not skipped.
    static constexpr float kShownSeconds = 6.0f;

    const HouseCardContent* content = nullptr;
    ObjectRef<GameObject> card;
    ObjectRef<Text> Title;
    ObjectRef<Text> Body;
    ObjectRef<Image> Icon;
    ObjectRef<Button> SkipButton;
    ObjectRef<Text> SkipCaption;

    /// Shows the next card; `closed` runs once when it goes (skipped or timed out).
    void ShowCard(std::function<void()> closed);
    /// The card goes now.
    void Skip();
    bool isShown() const;

    void Update() override;
    const char* TypeName() const override { return "HouseAdCard"; }

private:
    std::function<void()> closed_;
    float shownFor_ = 0.0f;
    std::size_t next_ = 0;
};

/// The card's canvas over everything, hidden.
HouseAdCard* CreateHouseAdCard(Scene& scene, const HouseCardContent& content);

}  // namespace dw
