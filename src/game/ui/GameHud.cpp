#include "game/ui/GameHud.h"

namespace dw {

namespace {
void Show(const ObjectRef<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void GameHud::ShowWeatherIcon(WeatherIcon icon) {
    const ObjectRef<GameObject>* icons[] = {&CloundIcon,     &VeryCloundIcon, &LightRainyIcon,
                                            &NormalRainyIcon, &HeavyRainyIcon, &SnowfallIcon,
                                            &DustStormIcon,  &SnowStormIcon};
    for (const auto* i : icons) Show(*i, false);
    switch (icon) {
        case WeatherIcon::None: break;
        case WeatherIcon::Cloudy: Show(CloundIcon, true); break;
        case WeatherIcon::VeryCloudy: Show(VeryCloundIcon, true); break;
        case WeatherIcon::LightRain: Show(LightRainyIcon, true); break;
        case WeatherIcon::NormalRain: Show(NormalRainyIcon, true); break;
        case WeatherIcon::HeavyRain: Show(HeavyRainyIcon, true); break;
        case WeatherIcon::Snowfall: Show(SnowfallIcon, true); break;
        case WeatherIcon::DustStorm: Show(DustStormIcon, true); break;
        case WeatherIcon::SnowStorm: Show(SnowStormIcon, true); break;
    }
}

void GameHud::ShowDayIcon(bool day) {
    Show(DayIcon, day);
    Show(NightIcon, !day);
}

void GameHud::ShowWindDefense(bool shown) { Show(WindDefense, shown); }

void GameHud::SetWindDirection(float degrees) {
    if (WindArrow) WindArrow->transform.localRotation = degrees;
}

}  // namespace dw
