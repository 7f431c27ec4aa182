#pragma once
// The engine runtime: owns the log, the shared random generator, time, the
// scheduler, input, UI events, audio and the scenes, and runs one frame of the
// loop. Tests make their own Engine; the app makes one for the process.
#include <cstdint>
#include <memory>

namespace dw {

class AudioSystem;
class EventSystem;
class FixedStepAccumulator;
class Input;
class Log;
class Random;
class RenderSystem;
class Scene;
class SceneManager;
class Scheduler;
struct Time;

struct EngineConfig {
    std::uint64_t seed = 1;
    int maxFixedStepsPerFrame = 8;
    bool echoLog = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& log() { return *log_; }
    Random& random() { return *random_; }
    Time& time() { return *time_; }
    const Time& time() const { return *time_; }
    Scheduler& scheduler() { return *scheduler_; }
    Input& input() { return *input_; }
    EventSystem& eventSystem() { return *eventSystem_; }
    AudioSystem& audio() { return *audio_; }
    RenderSystem& render() { return *render_; }
    SceneManager& scenes() { return *scenes_; }
    /// The active scene, or nullptr before the first load has finished.
    Scene* activeScene() const;

    /// One loop iteration after input was polled: fixed steps (FixedUpdate,
    /// physics, contact reports, tasks waiting for the step), Start, Update,
    /// tasks and delayed calls, LateUpdate, audio, end-of-frame destruction,
    /// scene loading, and the input frame reset. Rendering is the caller's.
    void Frame(float realSeconds);

    int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }
    std::uint64_t totalFixedSteps() const { return totalFixedSteps_; }

    /// The frame rate the platform loop paces to; the game's setting (30, 60,
    /// 120, or a huge number for no cap). Headless runs ignore it.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// Asks the platform loop to end after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    std::unique_ptr<Log> log_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Time> time_;
    std::unique_ptr<FixedStepAccumulator> accumulator_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<SceneManager> scenes_;
    int fixedStepsLastFrame_ = 0;
    std::uint64_t totalFixedSteps_ = 0;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
};

}  // namespace dw
