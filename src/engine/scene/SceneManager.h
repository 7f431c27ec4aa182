#pragma once
// Scenes by build index. A scene is made by a builder that creates objects and
// may queue further build steps; LoadScene runs every step at once, while
// LoadSceneAsync runs one step per frame and reports progress. The switch to
// the new scene happens at the end of a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dw {

class Engine;
class Scene;

class SceneSteps {
public:
    void Add(std::function<void()> step) { steps_.push_back(std::move(step)); }

private:
    friend class SceneManager;
    std::vector<std::function<void()>> steps_;
};

struct AsyncOperation {
    /// 0..1: the share of build steps done; 1 once the scene is active.
    float progress = 0.0f;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene& scene, SceneSteps& steps)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const { return builders_.count(buildIndex) != 0; }

    /// Replaces the active scene at the end of this frame. An unknown index is logged and ignored.
    void LoadScene(int buildIndex);
    /// Builds the scene over the coming frames; returns nullptr for an unknown index.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene* ActiveScene() const { return active_.get(); }
    bool IsLoading() const { return static_cast<bool>(loading_); }

    /// Called by the loop at the end of each frame: advances a pending load.
    void EndOfFrame();
    /// Unloads the active scene (at shutdown).
    void UnloadAll();

private:
    struct Loading {
        std::unique_ptr<Scene> scene;
        std::unique_ptr<SceneSteps> steps;
        std::size_t nextStep = 0;
        bool builderRan = false;
        bool async = false;
        std::shared_ptr<AsyncOperation> operation;
    };
    void RunNextStep(Loading& loading);
    void Switch(std::unique_ptr<Loading> loading);

    Engine& engine_;
    std::map<int, std::pair<std::string, Builder>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Loading> loading_;
};

}  // namespace dw
