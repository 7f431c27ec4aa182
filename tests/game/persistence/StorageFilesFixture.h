/*
 * Gives a test real files on disk to check against, with the static save system pointed at this
 * object's storage, log and mixer while the test runs. SetUp binds them, the test saves and loads
 * through SaveLoadSystem, and Raw, WriteRaw and Has go round it to the files themselves.
 */
#pragma once
// A data folder of its own bound to the save system, with the records and the
// statics the files touch put back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "game/core/GameController.h"
#include "game/persistence/SaveLoadSystem.h"
#include "platform/storage/Storage.h"

namespace dw::test {

class SaveFilesTest : public ::testing::Test {
protected:
    static std::filesystem::path NewFolder() {
        std::random_device entropy;
        return std::filesystem::temp_directory_path() /
               ("dw-saves-" + std::to_string(entropy()) + std::to_string(entropy()));
    }
    void SetUp() override { SaveLoadSystem::InitSaveSystem(&storage, &log, &mixer); }
    void TearDown() override {
        // Unbind first: the save system is static and outlives the members it was given.
        SaveLoadSystem::InitSaveSystem(nullptr, nullptr, nullptr);
        GameController::statics = GameStatics{};
        GameController::saveGameData = SaveGameData{};
        GameController::saveAchievementData = SaveAchievementData{};
        GameController::saveSettingsData = SaveSettingsData{};
        std::filesystem::remove_all(folder);
    }

    // A missing file reads as an empty string, so use Has to tell the two apart.
    std::string Raw(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(folder / name); }

    // Order matters: storage is built from folder and log, and mixer from log.
    std::filesystem::path folder = NewFolder();
    Log log;
    Storage storage{folder, log};
    AudioMixer mixer{log};
};

}  // namespace dw::test
