#pragma once
// A small playable scene that shows the front end end to end: a town corner
// with a road, a house, trees, lamps, rain, a walkable character and a HUD.
namespace dw {

class Scene;
class SceneSteps;

struct DemoSceneOptions {
    /// Hour of day at start (0..24); night below 5 or from 21.
    float startHour = 10.0f;
    bool rain = true;
};

void BuildDemoScene(Scene& scene, const DemoSceneOptions& options);

}  // namespace dw
