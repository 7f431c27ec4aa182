/*
 * Keeps a tree of volume groups and works out the linear gain of each. Named parameters point at
 * groups, and SetFloat and GetFloat reach a group's decibel level through them. The level is
 * stored on the group, so parameters exposed on the same group share one value.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace dw {

AudioMixer::AudioMixer(Log& log) : log_(log) {
    // Master is pushed directly because AddGroup needs an existing parent. The order matters:
    // groups must exist before Expose, and parameters before SetFloat.
    groups_.push_back({"Master", -1, 0.0f});
    AddGroup("Game", "Master");
    AddGroup("Music", "Master");
    Expose("MasterVolume", "Master");
    Expose("GameVolume", "Game");
    Expose("MusicVolume", "Music");
    for (const char* p : {"MasterVolume", "GameVolume", "MusicVolume"})
        SetFloat(p, kDefaultDb);
}

float AudioMixer::DbToLinear(float dB) {
    // The negated test sends NaN to silence too. Between the limits, -20 dB gives 10^(-20/20) =
    // 0.1.
    if (!(dB > kSilenceDb)) return 0.0f;
    return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

int AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    int parentId = FindGroup(parent);
    // The parent must already exist, so its index is always lower than the new group's and the
    // tree cannot loop.
    if (parentId < 0 || FindGroup(name) >= 0) {
        log_.Errorf("Mixer group '{}' cannot be added under '{}'", name, parent);
        return -1;
    }
    groups_.push_back({name, parentId, 0.0f});
    return static_cast<int>(groups_.size() - 1);
}

int AudioMixer::FindGroup(const std::string& name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& AudioMixer::GroupName(int id) const {
    return groups_[id >= 0 && id < static_cast<int>(groups_.size()) ? id : 0].name;
}

float AudioMixer::GroupGain(int id) const {
    // An unknown id, including the -1 from a failed AddGroup, counts as Master.
    if (id < 0 || id >= static_cast<int>(groups_.size())) id = 0;
    float gain = 1.0f;
    // Climbs to the root, whose parent is -1, multiplying gains: 0.5 on Music and 0.5 on Master
    // give 0.25.
    for (int g = id; g >= 0; g = groups_[g].parent)
        gain *= DbToLinear(groups_[g].volumeDb);
    return gain;
}

bool AudioMixer::Expose(const std::string& parameter, const std::string& group) {
    int id = FindGroup(group);
    if (id < 0) return false;
    for (Parameter& p : parameters_)
        if (p.name == parameter) {
            // Exposing a known parameter again points it at the new group.
            p.group = id;
            return true;
        }
    parameters_.push_back({parameter, id});
    return true;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(const std::string& name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

void AudioMixer::ReportUnknown(const std::string& name) const {
    if (reported_.insert(name).second)
        log_.Errorf("Audio mixer parameter '{}' is not exposed", name);
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
    const Parameter* p = FindParameter(parameter);
    if (!p) {
        ReportUnknown(parameter);
        return false;
    }
    // NaN would poison every gain below the group: treat it as silence.
    groups_[p->group].volumeDb = std::isnan(dB) ? kSilenceDb : std::clamp(dB, kSilenceDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
    const Parameter* p = FindParameter(parameter);
    if (!p) {
        ReportUnknown(parameter);
        return false;
    }
    // This is the clamped level, which may differ from the one passed to SetFloat.
    dB = groups_[p->group].volumeDb;
    return true;
}

}  // namespace dw
