/*
 * Holds at most one active scene and one pending load, and moves from one to the other at the end
 * of a frame. LoadScene only records a request; EndOfFrame runs the builder, then the steps it
 * queued, and hands the finished scene to Switch. A newer request replaces a pending one, so the
 * last valid request wins.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace dw {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    builders_[buildIndex] = {std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int buildIndex) {
    auto it = builders_.find(buildIndex);
    if (it == builders_.end()) {
        engine_.log().Errorf("Scene with build index {} couldn't be loaded: it is not registered",
                             buildIndex);
        return;
    }
    loading_ = std::make_unique<Loading>();
    loading_->scene = std::make_unique<Scene>(engine_, buildIndex, it->second.first);
    loading_->steps = std::make_unique<SceneSteps>();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    LoadScene(buildIndex);
    // An unknown index leaves an earlier pending load in place, so the index is compared: that
    // load must not become async or receive this operation.
    if (!loading_ || loading_->scene->buildIndex() != buildIndex) return nullptr;
    loading_->async = true;
    loading_->operation = std::make_shared<AsyncOperation>();
    return loading_->operation;
}

void SceneManager::RunNextStep(Loading& loading) {
    if (!loading.builderRan) {
        loading.builderRan = true;
        auto builder = builders_[loading.scene->buildIndex()].second;  // it may re-register
        builder(*loading.scene, *loading.steps);
    } else if (loading.nextStep < loading.steps->steps_.size()) {
        // Copied before the call because a step may add further steps, which can reallocate
        // steps_.
        auto step = loading.steps->steps_[loading.nextStep++];
        step();
    }
    if (loading.operation) {
        // The builder counts as one step: with three queued steps, progress reads 0.25 after the
        // builder and 0.5 after the first step.
        std::size_t total = loading.steps->steps_.size() + 1;
        std::size_t done = loading.nextStep + (loading.builderRan ? 1 : 0);
        loading.operation->progress = static_cast<float>(done) / static_cast<float>(total);
    }
}

void SceneManager::EndOfFrame() {
    if (!loading_) return;
    // The build runs out of loading_ so that a step may request another load: the
    // new request then replaces this one, which is dropped unfinished.
    std::unique_ptr<Loading> current = std::move(loading_);
    auto finished = [&] {
        return current->builderRan && current->nextStep >= current->steps->steps_.size();
    };
    do {
        RunNextStep(*current);
    } while (!current->async && !loading_ && !finished());
    if (loading_) return;
    if (finished())
        Switch(std::move(current));
    else
        loading_ = std::move(current);
}

void SceneManager::Switch(std::unique_ptr<Loading> loading) {
    if (active_) {
        active_->DestroyAll();
        active_.reset();
    }
    active_ = std::move(loading->scene);
    // active_ already holds the new scene, so ActiveScene() returns it to code run by Activate.
    // The operation reports done only afterwards.
    active_->Activate();
    if (loading->operation) {
        loading->operation->progress = 1.0f;
        loading->operation->isDone = true;
    }
}

void SceneManager::UnloadAll() {
    loading_.reset();
    if (active_) {
        active_->DestroyAll();
        active_.reset();
    }
}

}  // namespace dw
