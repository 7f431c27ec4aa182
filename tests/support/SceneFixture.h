#pragma once
// A running engine with an empty active scene, for tests of components that
// need the engine's services; plus a temporary folder that cleans up after itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace dw::test {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register(0, "Test", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        scene = engine.activeScene();
        ASSERT_NE(scene, nullptr);
    }
    // Unload while the derived fixture's members still live: OnDestroy may use them.
    void TearDown() override { engine.scenes().UnloadAll(); }
    GameObject* Make(const std::string& name, Vec2 position = {}, GameObject* parent = nullptr) {
        GameObject* go = scene->CreateGameObject(name, parent);
        go->transform.localPosition = position;
        return go;
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            engine.Frame(dt);
    }
    /// How many kept log messages contain `fragment`.
    int LogCount(const std::string& fragment) {
        int n = 0;
        for (const LogMessage& m : engine.log().Messages())
            n += m.text.find(fragment) != std::string::npos;
        return n;
    }

    Engine engine;
    Scene* scene = nullptr;
};

class TempFolder {
public:
    TempFolder() {
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() /
                ("dustward_test_" + std::to_string(entropy()) + "_" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string Write(const std::string& name, const std::string& text) const {
        std::filesystem::path p = path_ / name;
        std::ofstream(p) << text;
        return p.string();
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace dw::test
