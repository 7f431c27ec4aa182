/*
 * Collects log messages as single lines in a queue that belongs to the program, not to a
 * component, and draws them as text labels. While a logger is enabled, its subscription hands
 * messages to HandleLog, which splits them and bumps a version number. Update trims the queue to
 * the screen's height and calls Relayout when the drawn version is behind, so logging itself does
 * not touch the interface.
 */
#include "game/ui/OnScreenLog.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"

namespace dw {

namespace {

// Over the HUD, under every window: the log is read while playing and must not
// cover what a window shows.
constexpr int kSortOrder = 5;
constexpr float kBackgroundAlpha = 0.55f;

// Bumped on every change of the queue, so the box is rebuilt only then.
std::size_t queueVersion = 0;

// Info and any level not named here become Log. Assert and Exception cannot come from here, only
// from a direct HandleLog call.
ScreenLogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return ScreenLogType::Error;
        case LogLevel::Warning:
            return ScreenLogType::Warning;
        case LogLevel::Info:
            break;
    }
    return ScreenLogType::Log;
}

// The pieces are views into `text`, so a caller that keeps one must copy it. An empty piece counts
// as a line: a text of two newlines gives three empty lines, and an empty text gives one.
template <typename Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        fn(text.substr(start,
                       end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

std::deque<ScreenLogLine>& ScreenLogger::LogQueue() {
    static std::deque<ScreenLogLine> queue;
    return queue;
}

void ScreenLogger::HandleLog(std::string_view message, std::string_view stackTrace,
                             ScreenLogType type) {
    auto& queue = LogQueue();
    ForEachLine(message, [&](std::string_view line) {
        queue.push_back({std::string(line), type});
    });
    if (!stackTrace.empty())
        ForEachLine(stackTrace, [&](std::string_view line) {
            if (!line.empty()) queue.push_back({"  " + std::string(line), type});
        });
    ++queueVersion;
}

// A screen 1080 high gives ((1080 - 20) x 0.3 - 10) / 20 = 15.4, so 15 lines; a very low one gives
// 0 or less, and TrimQueue then empties the queue.
int ScreenLogger::LineLimit(float screenHeight) {
    // The box's height less its margin, in lines.
    return static_cast<int>(((screenHeight - 2 * MARGIN) * HEIGHT - MARGIN) / LINE_HEIGHT);
}

void ScreenLogger::TrimQueue(float screenHeight) {
    auto& queue = LogQueue();
    const int limit = LineLimit(screenHeight);
    bool trimmed = false;
    while (!queue.empty() && static_cast<int>(queue.size()) > limit) {
        queue.pop_front();
        trimmed = true;
    }
    if (trimmed) ++queueVersion;
}

void ScreenLogger::OnEnable() {
    subscription_ = engine().log().Subscribe(
        [](const LogMessage& m) { HandleLog(m.text, {}, TypeOf(m.level)); });
}

void ScreenLogger::OnDisable() {
    if (subscription_) engine().log().Unsubscribe(subscription_);
    // Zero stands for no subscription, so a second disable does nothing.
    subscription_ = 0;
}

Color ScreenLogger::ColorOf(ScreenLogType type) const {
    switch (type) {
        case ScreenLogType::Error:
        case ScreenLogType::Assert:
        case ScreenLogType::Exception:
            return ErrorColor;
        case ScreenLogType::Warning:
            return WarningColor;
        case ScreenLogType::Log:
            break;
    }
    return MessageColor;
}

void ScreenLogger::Update() {
    Image* frame = box.Get();
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    if (!frame || !canvas) return;
    // The box is for finding faults: it shows while debug mode is on.
    const bool shown = GameController::statics.DebugMode;
    // Only the box is switched, not the logger's own object, so Update keeps running and the queue
    // is still trimmed while the box is hidden.
    if (frame->gameObject().activeSelf() != shown) frame->gameObject().SetActive(shown);
    const Rect screen = canvas->RootLayout().rect;
    TrimQueue(screen.h);
    // shownVersion_ starts at the largest value, so the first showing lays out even an untouched
    // queue. Changes made while the box is hidden are caught up when it shows again.
    if (shown && shownVersion_ != queueVersion) Relayout(screen.w, screen.h);
}

void ScreenLogger::Relayout(float width, float height) {
    Image* frame = box.Get();
    RectTransform* rt = frame->rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    // The offset counts down from the top: on a screen 720 high it is 700 x 0.7 + 10 = 500, and
    // with the box's 210 it ends at 710, one margin above the bottom edge.
    rt->anchoredPosition = {MARGIN, (height - 2 * MARGIN) * (1.0f - HEIGHT) + MARGIN};
    rt->sizeDelta = {(width - 2 * MARGIN) * WIDTH, (height - 2 * MARGIN) * HEIGHT};
    GameObject& go = frame->gameObject();
    // The walk goes over a copy of the list, so it does not depend on when Destroy changes the
    // original.
    for (GameObject* child : std::vector<GameObject*>(go.children()))
        scene().Destroy(child);
    float y = 0.0f;
    for (const ScreenLogLine& line : LogQueue()) {
        Text* label = CreateText(go, "LogLine", line.Message, FONT_SIZE);
        RectTransform* lr = label->rectTransform();
        lr->anchorMin = lr->anchorMax = lr->pivot = {0, 0};
        lr->anchoredPosition = {PADDING, y + PADDING / 2};
        lr->sizeDelta = {rt->sizeDelta.x - 2 * PADDING, LINE_HEIGHT};
        label->color = ColorOf(line.Type);
        label->wrap = false;
        label->align = TextAlign::Left;
        label->valign = TextVAlign::Middle;
        y += LINE_HEIGHT;
    }
    shownVersion_ = queueVersion;
}

ScreenLogger* CreateOnScreenLog(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "ScreenLoggerCanvas");
    canvas->sortOrder = kSortOrder;
    auto* logger = canvas->gameObject().AddComponent<ScreenLogger>();
    Image* box = CreateImage(canvas->gameObject(), "ScreenLogger", {},
                             Color(logger->BackgroundColor.r, logger->BackgroundColor.g,
                                   logger->BackgroundColor.b, kBackgroundAlpha));
    box->raycastTarget = false;
    logger->box = box;
    box->gameObject().SetActive(false);
    return logger;
}

}  // namespace dw
