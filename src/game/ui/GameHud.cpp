/*
 * Builds the HUD's canvas and gives the rest of the game one component through which to change it.
 * CreateGameHud makes the labels and icons once and stores references to them; the setters then
 * only change text, visibility or rotation through those references. A setter whose reference is
 * unset does nothing, so a partly wired HUD still works. Window buttons and the weapon button area
 * hang from the same root object, and a running count places each new window button.
 */
#include "game/ui/GameHud.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/MessageLine.h"

namespace dw {

namespace {

void Show(const ObjectRef<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Partly transparent, so the game stays visible behind the clock.
constexpr Color kPanel{0.05f, 0.06f, 0.07f, 0.55f};
constexpr Color kLabel{0.93f, 0.92f, 0.88f, 1.0f};

Text* Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 offset,
            float fontSize, TextAlign align) {
    Text* text = CreateText(parent, name, "", fontSize);
    text->rectTransform()->SetFixedSize(anchor, size, offset);
    text->color = kLabel;
    text->align = align;
    text->outline = true;
    return text;
}

GameObject* Icon(GameObject& parent, const char* name, const char* sprite, Vec2 offset) {
    Image* image = CreateImage(parent, name, sprite);
    image->raycastTarget = false;
    image->preserveAspect = true;
    RectTransform* rt = image->rectTransform();
    rt->SetFixedSize({0, 0}, {34, 34}, offset);
    // Turned about its centre (the wind arrow).
    rt->pivot = {0.5f, 0.5f};
    // SetFixedSize placed the icon by its corner. With the pivot now at the centre, the position
    // must move by half of the 34-unit size, 17 each way, or the icon would sit up and left of
    // `offset`.
    rt->anchoredPosition = offset + Vec2{17, 17};
    return &image->gameObject();
}

/// A 56-unit icon button hung from the top-right corner.
Button* IconButton(GameObject& root, const char* name, const char* sprite, Vec2 offset) {
    Button* button = CreateButton(root, name, "");
    // The result is used unchecked: this relies on CreateButton putting an Image on the button's
    // own object.
    auto* image = button->gameObject().GetComponent<Image>();
    image->sprite = sprite;
    image->preserveAspect = true;
    image->rectTransform()->SetFixedSize({1, 0}, {56, 56}, offset);
    return button;
}

}  // namespace

Button* GameHud::AddWindowButton(const char* name, const char* sprite) {
    // The count is read before it is raised, so the first button sits at 140, the second at 204. A
    // step of 64 leaves 8 units between buttons 56 high, and 140 clears the clock panel, which
    // ends at 12 + 118 = 130.
    const float top = 140.0f + 64.0f * static_cast<float>(windowButtons_++);
    return IconButton(gameObject(), name, sprite, {-12, top});
}

GameObject& GameHud::WeaponButtons() {
    // Later calls return the same object, so hiding it hides the buttons of every caller that used
    // it as parent.
    if (!WeaponButtonsHandler) {
        RectTransform* area = CreateWidget(gameObject(), "WeaponButtonsHandler");
        area->StretchToParent();
        WeaponButtonsHandler = &area->gameObject();
    }
    return *WeaponButtonsHandler;
}

void GameHud::SetText(const ObjectRef<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void GameHud::ShowWeatherIcon(WeatherIcon icon) {
    // Pointers to the members, so the loop below reaches the HUD's own references without copying
    // them. Day and night are not listed: they change separately, through ShowDayIcon.
    const ObjectRef<GameObject>* icons[] = {&CloundIcon,      &VeryCloundIcon, &LightRainyIcon,
                                            &NormalRainyIcon, &HeavyRainyIcon, &SnowfallIcon,
                                            &DustStormIcon,   &SnowStormIcon};
    // Hiding all of them first means the previous icon needn't be remembered. The weather icons
    // share one place in the panel, so two shown at once would overlap.
    for (const auto* i : icons)
        Show(*i, false);
    switch (icon) {
        case WeatherIcon::None:
            break;
        case WeatherIcon::Cloudy:
            Show(CloundIcon, true);
            break;
        case WeatherIcon::VeryCloudy:
            Show(VeryCloundIcon, true);
            break;
        case WeatherIcon::LightRain:
            Show(LightRainyIcon, true);
            break;
        case WeatherIcon::NormalRain:
            Show(NormalRainyIcon, true);
            break;
        case WeatherIcon::HeavyRain:
            Show(HeavyRainyIcon, true);
            break;
        case WeatherIcon::Snowfall:
            Show(SnowfallIcon, true);
            break;
        case WeatherIcon::DustStorm:
            Show(DustStormIcon, true);
            break;
        case WeatherIcon::SnowStorm:
            Show(SnowStormIcon, true);
            break;
    }
}

// Without a message line the text is dropped, not kept for later.
void GameHud::ThrowMessage(std::string text, Color color) {
    if (messageLine) messageLine->ShowMessage(std::move(text), color);
}

// Both icons lie on the same spot, so one call sets the pair to opposite states.
void GameHud::ShowDayIcon(bool day) {
    Show(DayIcon, day);
    Show(NightIcon, !day);
}

void GameHud::ShowWindDefense(bool shown) {
    Show(WindDefense, shown);
}

// Taking off a quarter turn makes up for the way the sprite is drawn: 0 degrees becomes a rotation
// of -90, which points the arrow right, and 90 becomes 0, which leaves it pointing up.
void GameHud::SetWindDirection(float degrees) {
    // The arrow's sprite points up; a wind of 0 degrees blows along +x.
    if (WindArrow) WindArrow->transform.localRotation = degrees - 90.0f;
}

GameHud* CreateGameHud(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "MainCharacterPanel");
    GameObject& root = canvas->gameObject();
    auto* hud = root.AddComponent<GameHud>();

    // The clock and weather panel in the top-right corner.
    Image* panel = CreateImage(root, "ClockPanel", "ui_panel", kPanel);
    panel->type = Image::Type::Sliced;
    // The panel is only a readout, so it must not catch clicks or touches meant for what lies
    // under it.
    panel->raycastTarget = false;
    panel->rectTransform()->SetFixedSize({1, 0}, {236, 118}, {-12, 12});
    GameObject& p = panel->gameObject();

    hud->GameTimeText = Label(p, "GameTimeText", {0, 0}, {120, 40}, {12, 8}, 30, TextAlign::Left);
    hud->GameTimeText->bold = true;
    hud->DayCountText = Label(p, "DayCountText", {0, 0}, {100, 24}, {14, 48}, 17, TextAlign::Left);
    hud->TemperatureText =
        Label(p, "TemperatureText", {0, 0}, {90, 28}, {134, 12}, 21, TextAlign::Left);
    hud->WindStrengthText =
        Label(p, "WindStrengthText", {0, 0}, {90, 24}, {56, 82}, 16, TextAlign::Left);

    hud->DayIcon = Icon(p, "DayIcon", "ui_weather_day", {190, 48});
    hud->NightIcon = Icon(p, "NightIcon", "ui_weather_night", {190, 48});
    // This icon and the seven weather icons after it share the offset 150, 48. At 34 wide they end
    // at 184, which leaves 6 units before the day and night icons at 190.
    hud->CloundIcon = Icon(p, "CloundIcon", "ui_weather_cloudy", {150, 48});
    hud->VeryCloundIcon = Icon(p, "VeryCloundIcon", "ui_weather_very_cloudy", {150, 48});
    hud->LightRainyIcon = Icon(p, "LightRainyIcon", "ui_weather_rain_light", {150, 48});
    hud->NormalRainyIcon = Icon(p, "NormalRainyIcon", "ui_weather_rain_normal", {150, 48});
    hud->HeavyRainyIcon = Icon(p, "HeavyRainyIcon", "ui_weather_rain_heavy", {150, 48});
    hud->SnowfallIcon = Icon(p, "SnowfallIcon", "ui_weather_snowfall", {150, 48});
    hud->DustStormIcon = Icon(p, "DustStormIcon", "ui_weather_dust_storm", {150, 48});
    hud->SnowStormIcon = Icon(p, "SnowStormIcon", "ui_weather_snow_storm", {150, 48});
    hud->WindArrow = Icon(p, "WindArrow", "ui_weather_wind_arrow", {14, 78});
    hud->WindDefense = Icon(p, "WindDefense", "ui_weather_wind_shelter", {190, 78});
    // The icons were created without being hidden, so the weather and shelter ones are cleared
    // here until a setter shows them.
    hud->ShowWeatherIcon(WeatherIcon::None);
    hud->ShowWindDefense(false);

    // The order of these two calls sets the order on screen: inventory on top, skills below it.
    // Buttons added later continue the column.
    hud->InventoryButton = hud->AddWindowButton("InventoryButton", "ui_icon_inventory");
    hud->SkillsButton = hud->AddWindowButton("SkillsButton", "ui_icon_skills");
    // The message line, low in the middle, clear of the stick and the buttons.
    Text* message =
        Label(root, "MessageText", {0.5f, 1.0f}, {720, 40}, {0, -150}, 24, TextAlign::Center);
    message->bold = true;
    // The text box is 720 units wide even when it is empty, so it must let clicks and touches
    // through.
    message->raycastTarget = false;
    auto* line = message->gameObject().AddComponent<MessageLine>();
    line->label = message;
    hud->messageLine = line;
    return hud;
}

}  // namespace dw
