#pragma once
// The on-screen log: every message of the engine log mirrored into a
// translucent box in the lower-left part of the screen, coloured by its kind,
// the oldest lines dropped once the box is full.
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class Image;
class Scene;

/// The log's kinds of message.
enum class ScreenLogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct ScreenLogLine {
    std::string Message;
    ScreenLogType Type = ScreenLogType::Log;
};

class ScreenLogger : public Component {
public:
    static constexpr float HEIGHT = 0.3f;
    static constexpr float WIDTH = 0.5f;
    static constexpr float MARGIN = 10.0f;
    static constexpr float FONT_SIZE = 14.0f;
    static constexpr float PADDING = 5.0f;
    /// One label: the font's line plus the padding around it.
    static constexpr float LINE_HEIGHT = FONT_SIZE + PADDING + 1.0f;

    Color BackgroundColor{0, 0, 0, 1};
    Color MessageColor{1, 1, 1, 1};
    Color WarningColor{1, 0.92156863f, 0.015686275f, 1};
    Color ErrorColor{1, 0, 0, 1};
    /// The box; its lines are rebuilt when the queue changes.
    ObjectRef<Image> box;

    /// Shared by every logger, made once for the program (messages logged
    /// while no scene shows the box still arrive in it).
    static std::deque<ScreenLogLine>& LogQueue();

    /// Every line of `message`, then every non-empty line of `stackTrace`
    /// indented by two spaces, queued with `type`.
    static void HandleLog(std::string_view message, std::string_view stackTrace,
                          ScreenLogType type);
    /// How many lines a screen `screenHeight` high keeps:
    /// ((h - 20) x 0.3 - 10) / line height, truncated.
    static int LineLimit(float screenHeight);
    /// Drops lines from the front while the queue holds more than the limit.
    static void TrimQueue(float screenHeight);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    const char* TypeName() const override { return "ScreenLogger"; }

private:
    void Relayout(float width, float height);
    Color ColorOf(ScreenLogType type) const;

    int subscription_ = 0;
    std::size_t shownVersion_ = static_cast<std::size_t>(-1);
};

/// The log's canvas over the game (shown while debug mode is on).
ScreenLogger* CreateOnScreenLog(Scene& scene);

}  // namespace dw
