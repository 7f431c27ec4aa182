/*
 * Builds the engine's services, runs one loop iteration over them and tears them down. A frame
 * handles UI events, then the fixed steps, then the per-frame callbacks, and ends with
 * destruction, scene work and the input reset. The scene is fetched once at the start and used
 * throughout.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

namespace dw {

Engine::Engine(EngineConfig config)
    : log_(std::make_unique<Log>()),
      random_(std::make_unique<Random>(config.seed)),
      time_(std::make_unique<Time>()),
      accumulator_(std::make_unique<FixedStepAccumulator>(config.maxFixedStepsPerFrame)),
      scheduler_(std::make_unique<Scheduler>(*time_, *log_)),
      input_(std::make_unique<Input>()),
      eventSystem_(std::make_unique<EventSystem>()),
      audio_(std::make_unique<AudioSystem>(*log_)),
      render_(std::make_unique<RenderSystem>(*log_)),
      scenes_(std::make_unique<SceneManager>(*this)) {
    log_->SetEcho(config.echoLog);
}

Engine::~Engine() {
    // Scenes first: their components' OnDestroy may still use the other services.
    scenes_->UnloadAll();
    scheduler_->Clear();
}

Scene* Engine::activeScene() const {
    return scenes_->ActiveScene();
}

void Engine::Frame(float realSeconds) {
    Time& t = *time_;
    t.BeginFrame(realSeconds);
    Scene* scene = activeScene();

    if (scene) eventSystem_->Process(*scene, *input_);

    int steps = accumulator_->Advance(t.deltaTime, t.fixedDeltaTime);
    fixedStepsLastFrame_ = steps;
    // The share of a step left over after the fixed steps: 0.005 s pending with a 0.02 s step
    // gives 0.25.
    t.fixedStepAlpha = t.fixedDeltaTime > 0.0f
                           ? std::clamp(accumulator_->Pending() / t.fixedDeltaTime, 0.0f, 1.0f)
                           : 0.0f;
    const float frameDelta = t.deltaTime;
    for (int i = 0; i < steps && scene; ++i) {
        t.inFixedStep = true;
        // Code run inside a step reads the step length as deltaTime; the frame's value is put back
        // after each step so that Update sees it.
        t.deltaTime = t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        ++t.fixedStepCount;
        ++totalFixedSteps_;
        // Starts run before each step and again before Update, so a component added in between is
        // started before its first callback.
        scene->RunPendingStarts();
        scene->FixedUpdate();
        scene->physics().Step(t.fixedDeltaTime);
        scheduler_->ResumeFixedStep();
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }

    if (scene) {
        scene->RunPendingStarts();
        scene->Update();
    }
    // Runs even without a scene, after Update and before LateUpdate.
    scheduler_->ResumeFrame();
    if (scene) {
        scene->LateUpdate();
        audio_->Update(*scene, t.unscaledDeltaTime);
        scene->ProcessDestroyQueue(t.time);
    }
    scenes_->EndOfFrame();
    input_->EndFrame();
}

}  // namespace dw
