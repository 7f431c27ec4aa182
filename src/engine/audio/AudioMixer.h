#pragma once
// Mixer groups in a tree ("Master" with "Game" and "Music" under it), each with a
// volume in decibels, and the parameters exposed to the settings screen:
// "MasterVolume", "GameVolume" and "MusicVolume", all −10 dB by default. A
// group's linear gain is 10^(dB/20) times its parent's; −80 dB is silence.
#include <string>
#include <unordered_set>
#include <vector>

namespace dw {

class Log;

class AudioMixer {
public:
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;
    static constexpr float kDefaultDb = -10.0f;

    explicit AudioMixer(Log& log);

    /// 10^(dB/20); 0 at or below −80 dB.
    static float DbToLinear(float dB);

    /// Adds a group under `parent` (0 dB); returns its id, or -1 (logged) when the
    /// parent is unknown or the name taken.
    int AddGroup(const std::string& name, const std::string& parent);
    /// Group id by name, or -1.
    int FindGroup(const std::string& name) const;
    /// An unknown id gives "Master".
    const std::string& GroupName(int id) const;
    /// Linear gain of a group including its ancestors; an unknown id gives Master's.
    float GroupGain(int id) const;

    /// Exposes a group's volume under a parameter name; false when the group is unknown.
    bool Expose(const std::string& parameter, const std::string& group);
    /// Sets an exposed parameter in dB (clamped to −80..20); false and a log line
    /// (once per name) for an unknown name.
    bool SetFloat(const std::string& parameter, float dB);
    /// Reads an exposed parameter in dB; false (out untouched) for an unknown name.
    bool GetFloat(const std::string& parameter, float& dB) const;

private:
    struct Group {
        std::string name;
        int parent;  // -1 for Master
        float volumeDb;
    };
    struct Parameter {
        std::string name;
        int group;
    };
    const Parameter* FindParameter(const std::string& name) const;
    void ReportUnknown(const std::string& name) const;

    Log& log_;
    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace dw
