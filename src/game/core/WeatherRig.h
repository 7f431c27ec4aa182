#pragma once
// Builds what the game scene's sky and air are made of: the sun light, the
// weather particle systems with the holders turned to the wind and the wind
// zone, the music and weather sound sources with their clips, and the reverb
// zones; and wires them into the game controller, as a scene editor would.
namespace dw {

struct CoreContent;
class GameController;
class GameObject;
class Scene;

/// `listener` is the object the player hears and sees from (the camera): the
/// weather and the reverb zones follow it.
void BuildWeatherRig(Scene& scene, GameController& controller, const CoreContent& content,
                     GameObject& listener);

}  // namespace dw
