/*
 * Turns a text script into a time-ordered list of steps and plays those steps against the input
 * model. ParseInputScript splits the text into lines and words, has ReadStep check and fill one
 * step per line, and hands back either the sorted steps or the first error. ScriptPlayer then
 * takes one AfterFrame call per frame: it advances its clock, moves or releases the gesture in
 * progress, and runs the steps that are due. Input steps go to Input, overlay steps to
 * OpenOverlay, and the rest to the caller's hooks. ScriptFrameBudget sizes a run from the same
 * steps.
 */
#include "game/core/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/input/Input.h"
#include "game/core/GameRun.h"
#include "game/health/WoundType.h"
#include "game/ui/AchievementOverlays.h"

namespace dw {

namespace {

/// The script's words on one line, comments cut off.
std::vector<std::string_view> Words(std::string_view line) {
    // The cut is made before splitting, so a '#' inside a word also starts a comment: "give a#b"
    // leaves "give" and "a". There is no quoting, so an argument cannot contain spaces or '#'. The
    // returned words are views into the script text and are valid only as long as it is.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])))
            ++j;
        // Trailing spaces leave i at the end of the line with j equal to it; the test keeps an
        // empty word out of the list.
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// Times, seconds and positions beyond this mean nothing in a game (and would
// make infinite floats of doubles, or runs that never end).
constexpr double kLargestNumber = 1e6;

// The whole word must be a number: "1.5x" stops before its end and is refused. from_chars also
// reads "inf" and "nan", which is why finiteness is tested separately. The sign is left to the
// callers, since offsets may be negative but times may not.
std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value) ||
        std::fabs(value) > kLargestNumber)
        return std::nullopt;
    return value;
}

// Reads a complete decimal integer; "3.0", "3x" and values too large for an int give nullopt. A
// minus sign is accepted, so callers check the lower bound themselves.
std::optional<int> Whole(std::string_view word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view word) {
    std::string quoted(1, '"');
    quoted.append(word);
    quoted.push_back('"');
    return quoted;
}

/// Reads one step from `w` (at least two words) into `step`; a problem in words otherwise.
std::string ReadStep(const std::vector<std::string_view>& w, const KeyNameLookup& keys,
                     ScriptStep& step) {
    const std::string_view action = w[1];
    // Counts the words after the time and the action, so the first argument is w[2]. The
    // subtraction relies on the caller having refused lines with fewer than two words; the
    // unsigned result would wrap otherwise.
    const std::size_t args = w.size() - 2;
    // Returns an empty string when the argument count fits. Each branch that takes arguments calls
    // this before indexing past w[2], because neither `point` nor `units` checks that its words
    // exist.
    auto wants = [&](std::size_t lo, std::size_t hi, const char* form) -> std::string {
        if (args < lo || args > hi) return std::string("wants ") + form;
        return {};
    };
    // Reads two neighbouring words as a point and leaves `out` untouched unless both are good
    // numbers.
    auto point = [&](std::size_t at, Vec2& out) -> bool {
        auto x = Number(w[at]), y = Number(w[at + 1]);
        if (!x || !y) return false;
        out = {static_cast<float>(*x), static_cast<float>(*y)};
        return true;
    };
    if (action == "key") {
        if (auto e = wants(2, 2, "\"key down|up NAME\""); !e.empty()) return e;
        if (w[2] == "down")
            step.action = ScriptAction::KeyDown;
        else if (w[2] == "up")
            step.action = ScriptAction::KeyUp;
        else
            return "key wants down or up, not " + Quoted(w[2]);
        // An empty lookup function counts as knowing no keys, so key steps are then refused here
        // instead of the call throwing.
        step.key = keys ? keys(w[3]) : Key::Unknown;
        if (step.key == Key::Unknown) return "no key the game reads is named " + Quoted(w[3]);
        return {};
    }
    if (action == "tap") {
        if (auto e = wants(2, 2, "\"tap X Y\" (screen pixels)"); !e.empty()) return e;
        step.action = ScriptAction::Tap;
        if (!point(2, step.from)) return "tap wants two numbers, X and Y";
        return {};
    }
    if (action == "drag") {
        if (auto e = wants(5, 5, "\"drag X1 Y1 X2 Y2 SECONDS\""); !e.empty()) return e;
        step.action = ScriptAction::Drag;
        auto seconds = Number(w[6]);
        if (!point(2, step.from) || !point(4, step.to) || !seconds)
            return "drag wants five numbers, X1 Y1 X2 Y2 SECONDS";
        // Zero is allowed: AdvanceGestures treats such a drag as complete at its next call.
        if (*seconds < 0) return "a drag cannot take negative seconds";
        step.seconds = static_cast<float>(*seconds);
        return {};
    }
    if (action == "screenshot") {
        if (auto e = wants(1, 1, "\"screenshot FILE.png\""); !e.empty()) return e;
        step.action = ScriptAction::Screenshot;
        step.text = std::string(w[2]);
        // At least five characters means a name before the extension, so ".png" alone is refused.
        // The length test also comes first to keep the substr position from wrapping on shorter
        // words. The comparison is case-sensitive.
        if (step.text.size() < 5 || step.text.substr(step.text.size() - 4) != ".png")
            return "a screenshot is saved as a .png file, not " + Quoted(w[2]);
        return {};
    }
    if (action == "stats" || action == "quit") {
        if (args != 0) return std::string(action) + " wants no arguments";
        step.action = action == "stats" ? ScriptAction::Stats : ScriptAction::Quit;
        return {};
    }
    if (action == "save") {
        if (args != 0) return "save wants no arguments";
        step.action = ScriptAction::Save;
        return {};
    }
    // Reads the optional unit count into the step. When the word is absent the callers skip this,
    // and step.count keeps its default of 1.
    auto units = [&](std::size_t at) -> std::string {
        auto n = Whole(w[at]);
        if (!n || *n < 1)
            return std::string(action) + " wants a whole number of units from 1, not " +
                   Quoted(w[at]);
        step.count = *n;
        return {};
    };
    if (action == "give") {
        if (auto e = wants(1, 2, "\"give ID [N]\""); !e.empty()) return e;
        step.action = ScriptAction::Give;
        step.text = std::string(w[2]);
        return args == 2 ? units(3) : std::string{};
    }
    // The zombie and vehicle forms must be tried before the general spawn below, which would
    // otherwise take "zombie" as an item ID. The args test guards the read of w[2].
    if (action == "spawn" && args >= 1 && w[2] == "zombie") {
        if (auto e =
                wants(4, 4, "\"spawn zombie KIND|random DX DY\" (world units from the player)");
            !e.empty())
            return e;
        step.action = ScriptAction::SpawnZombie;
        step.text = std::string(w[3]);
        if (!point(4, step.from)) return "spawn zombie wants two numbers, DX and DY";
        return {};
    }
    if (action == "spawn" && args >= 1 && w[2] == "vehicle") {
        if (auto e =
                wants(4, 4, "\"spawn vehicle KIND|random DX DY\" (world units from the player)");
            !e.empty())
            return e;
        step.action = ScriptAction::SpawnVehicle;
        step.text = std::string(w[3]);
        if (!point(4, step.from)) return "spawn vehicle wants two numbers, DX and DY";
        return {};
    }
    if (action == "spawn") {
        if (auto e = wants(3, 4, "\"spawn ID DX DY [N]\" (world units from the player)");
            !e.empty())
            return e;
        step.action = ScriptAction::Spawn;
        step.text = std::string(w[2]);
        if (!point(3, step.from)) return "spawn wants two numbers, DX and DY";
        // With four arguments the words are time, spawn, ID, DX, DY, N, which puts N at index 5.
        return args == 4 ? units(5) : std::string{};
    }
    if (action == "wear") {
        if (auto e = wants(1, 1, "\"wear ID\""); !e.empty()) return e;
        step.action = ScriptAction::Wear;
        step.text = std::string(w[2]);
        return {};
    }
    if (action == "teleport") {
        if (auto e = wants(2, 2, "\"teleport X Y\" (world units)"); !e.empty()) return e;
        step.action = ScriptAction::Teleport;
        if (!point(2, step.from)) return "teleport wants two numbers, X and Y";
        return {};
    }
    if (action == "airdrop") {
        if (auto e = wants(2, 2, "\"airdrop DX DY\" (world units from the player)"); !e.empty())
            return e;
        step.action = ScriptAction::AirDrop;
        if (!point(2, step.from)) return "airdrop wants two numbers, DX and DY";
        return {};
    }
    if (action == "time") {
        if (auto e = wants(1, 1, "\"time HH:MM\""); !e.empty()) return e;
        step.action = ScriptAction::Time;
        const std::string_view t = w[2];
        const auto colon = t.find(':');
        std::optional<int> h, m;
        // Exactly two characters must follow the colon, while the hour may be shorter: "7:05" has
        // size 4 and its colon at 1, and 4 - 1 = 3 passes; "07:5" gives 2 and is refused. On a
        // mismatch h and m stay empty and the check below reports it.
        if (colon != std::string_view::npos && t.size() - colon == 3) {
            h = Whole(t.substr(0, colon));
            m = Whole(t.substr(colon + 1));
        }
        if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59)
            return "time wants HH:MM from 00:00 to 23:59, not " + Quoted(t);
        step.hour = *h;
        step.minute = *m;
        return {};
    }
    if (action == "sleep") {
        if (auto e = wants(1, 1, "\"sleep VeryBad|Bad|Medium|Good\""); !e.empty()) return e;
        step.action = ScriptAction::Sleep;
        step.text = std::string(w[2]);
        // The names are matched exactly, including case, so "good" is refused.
        for (const char* quality : {"VeryBad", "Bad", "Medium", "Good"})
            if (step.text == quality) return {};
        return "sleep wants VeryBad, Bad, Medium or Good, not " + Quoted(w[2]);
    }
    if (action == "need") {
        if (auto e = wants(2, 2, "\"need hunger|thirst|tiredness|endurance VALUE\""); !e.empty())
            return e;
        step.action = ScriptAction::Need;
        step.text = std::string(w[2]);
        // The value may be negative or fractional; the only limit applied here is the one in
        // Number.
        auto value = Number(w[3]);
        if (!value) return "need wants a number after the need, not " + Quoted(w[3]);
        step.amount = static_cast<float>(*value);
        for (const char* need : {"hunger", "thirst", "tiredness", "endurance"})
            if (step.text == need) return {};
        return "no need is named " + Quoted(w[2]) + " (hunger, thirst, tiredness, endurance)";
    }
    if (action == "open") {
        if (auto e = wants(1, 1, "\"open achievements|ad|fps|log|notice\""); !e.empty()) return e;
        step.action = ScriptAction::Open;
        step.text = std::string(w[2]);
        // Checking the name while parsing lets Run pass it straight to OpenOverlay.
        if (IsOverlayName(step.text)) return {};
        return "open wants achievements, ad, fps, log or notice, not " + Quoted(w[2]);
    }
    if (action == "damage") {
        if (auto e = wants(2, 3, "\"damage PART|random AMOUNT [WOUND]\""); !e.empty()) return e;
        step.action = ScriptAction::Damage;
        step.text = std::string(w[2]);
        auto amount = Number(w[3]);
        if (!amount || *amount < 0) return "damage wants hit points from 0, not " + Quoted(w[3]);
        step.amount = static_cast<float>(*amount);
        // Without a third argument step.wound stays empty, which leaves the grade to the hit
        // itself. A given wound is validated here but kept as text for the damage hook.
        if (args == 3) {
            step.wound = std::string(w[4]);
            if (!ParseWoundMark(step.wound))
                return "damage wants a wound of bruise, light, medium, heavy or deadly, not " +
                       Quoted(w[4]);
        }
        return {};
    }
    return "no action is named " + Quoted(action) +
           " (key, tap, drag, screenshot, stats, quit, give, spawn, wear, teleport, time, damage, "
           "sleep, need, airdrop, open)";
}

}  // namespace

ScriptParse ParseInputScript(std::string_view text, const KeyNameLookup& keys) {
    ScriptParse parse;
    int lineNumber = 0;
    std::size_t start = 0;
    // The bound is inclusive so that empty text or text ending in a newline still yields a last,
    // empty line, which is skipped. At the end of the text `start` becomes size + 1, which stops
    // the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Counted before blank and comment lines are skipped, so that reported numbers match the
        // lines of the file.
        ++lineNumber;
        start = end + 1;
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        // Clears the steps already read, so a script with an error yields no steps at all rather
        // than its good beginning.
        auto fail = [&](std::string message) {
            parse.error = std::move(message);
            parse.errorLine = lineNumber;
            parse.steps.clear();
        };
        auto time = Number(w[0]);
        if (!time || *time < 0) {
            fail("a step starts with its time, seconds from 0, not " + Quoted(w[0]));
            return parse;
        }
        if (w.size() < 2) {
            fail("a time wants an action after it");
            return parse;
        }
        ScriptStep step;
        step.time = *time;
        step.line = lineNumber;
        if (std::string problem = ReadStep(w, keys, step); !problem.empty()) {
            fail(std::move(problem));
            return parse;
        }
        parse.steps.push_back(std::move(step));
    }
    // Lines may be written in any time order, but ScriptPlayer walks the list once from front to
    // back and needs it sorted. The sort must be stable so that steps with the same time run in
    // file order, such as a key down followed by its key up.
    std::stable_sort(parse.steps.begin(), parse.steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.time < b.time; });
    return parse;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, ScriptHooks hooks)
    : steps_(std::move(steps)), hooks_(std::move(hooks)) {}

// After the last step has run, a tap still needs one more AfterFrame call to be released and a
// drag needs calls until its duration is over. Stopping earlier would leave the finger down. A key
// left down by the script does not count here.
bool ScriptPlayer::finished() const {
    return next_ >= steps_.size() && !tapHeld_ && !dragging_;
}

void ScriptPlayer::AdvanceGestures(Input& input) {
    // A tap is a press for one frame, released the frame after.
    if (tapHeld_) {
        input.TouchUp(kFinger, tapAt_);
        tapHeld_ = false;
    }
    if (dragging_) {
        // Progress is measured on the player's clock: a 2 second drag begun at 3.0 is at (3.5 -
        // 3.0) / 2 = 0.25 of its way when the clock shows 3.5. A duration of zero gives 1 directly
        // and avoids the division.
        const double t = drag_.seconds > 0 ? (clock_ - dragStart_) / drag_.seconds : 1.0;
        const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
        const Vec2 at = drag_.from + (drag_.to - drag_.from) * k;
        // The finger is moved to the exact end point before it is lifted, since a long frame can
        // jump past the end and the clamped value then stands for it.
        if (k >= 1.0f) {
            input.TouchMove(kFinger, drag_.to);
            input.TouchUp(kFinger, drag_.to);
            dragging_ = false;
        } else {
            input.TouchMove(kFinger, at);
        }
    }
}

void ScriptPlayer::AfterFrame(Input& input, float unscaledSeconds, bool playerHasControl) {
    // Control matters only for the start; once started, the clock keeps running even if the player
    // loses control. The first call adds no frame time, so steps at 0 run in that same call.
    if (!started_) {
        if (!playerHasControl) return;
        started_ = true;  // the clock starts at 0 now
    } else {
        clock_ += unscaledSeconds;
    }
    // Must come before the due steps run. In the other order a tap started by Run would be
    // released within the same call, and the next frame would not see it pressed.
    AdvanceGestures(input);
    // A long frame can make several steps due, and they all run in this call in list order. The
    // small tolerance absorbs rounding from summing frame times, which could otherwise delay a
    // step by a frame.
    while (next_ < steps_.size() && steps_[next_].time <= clock_ + 1e-9)
        Run(steps_[next_++], input);
}

void ScriptPlayer::Run(const ScriptStep& step, Input& input) {
    switch (step.action) {
        case ScriptAction::KeyDown:
            input.SetKey(step.key, true);
            break;
        case ScriptAction::KeyUp:
            input.SetKey(step.key, false);
            break;
        case ScriptAction::Tap:
            if (dragging_) {  // one finger: a tap ends the drag where it is
                input.TouchUp(kFinger, drag_.to);
                dragging_ = false;
            }
            input.SetPointerPosition(step.from);
            input.TouchDown(kFinger, step.from);
            tapHeld_ = true;
            tapAt_ = step.from;
            break;
        case ScriptAction::Drag:
            // AdvanceGestures has already released taps from earlier calls, so a tap is still held
            // here only when it ran in this same call. Both gestures share one finger id, so it is
            // lifted before the drag presses it again.
            if (tapHeld_) {
                input.TouchUp(kFinger, tapAt_);
                tapHeld_ = false;
            }
            input.SetPointerPosition(step.from);
            input.TouchDown(kFinger, step.from);
            dragging_ = true;
            drag_ = step;
            // Taken from the clock rather than step.time, so a drag that starts slightly late
            // still lasts its full duration.
            dragStart_ = clock_;
            break;
        case ScriptAction::Screenshot:
            // Calling an empty std::function throws, hence the test before this and the other
            // hooks.
            if (hooks_.screenshot) hooks_.screenshot(step.text);
            break;
        case ScriptAction::Stats:
            if (hooks_.stats) hooks_.stats();
            break;
        case ScriptAction::Quit:
            if (hooks_.quit) hooks_.quit();
            break;
        case ScriptAction::Give:
            if (hooks_.give) hooks_.give(step.text, step.count);
            break;
        case ScriptAction::Wear:
            if (hooks_.wear) hooks_.wear(step.text);
            break;
        case ScriptAction::Damage:
            if (hooks_.damage) hooks_.damage(step.text, step.amount, step.wound);
            break;
        case ScriptAction::Teleport:
            if (hooks_.teleport) hooks_.teleport(step.from);
            break;
        case ScriptAction::AirDrop:
            if (hooks_.airDrop) hooks_.airDrop(step.from);
            break;
        case ScriptAction::Save:
            if (hooks_.save) hooks_.save();
            break;
        case ScriptAction::Time:
            if (hooks_.setTime) hooks_.setTime(step.hour, step.minute);
            break;
        case ScriptAction::Spawn:
            if (hooks_.spawn) hooks_.spawn(step.text, step.from, step.count);
            break;
        case ScriptAction::SpawnZombie:
            if (hooks_.spawnZombie) hooks_.spawnZombie(step.text, step.from);
            break;
        case ScriptAction::SpawnVehicle:
            if (hooks_.spawnVehicle) hooks_.spawnVehicle(step.text, step.from);
            break;
        case ScriptAction::Sleep:
            if (hooks_.sleep) hooks_.sleep(step.text);
            break;
        case ScriptAction::Need:
            if (hooks_.setNeed) hooks_.setNeed(step.text, step.amount);
            break;
        case ScriptAction::Open:
            OpenOverlay(step.text);
            break;
    }
}

long long ScriptFrameBudget(const std::vector<ScriptStep>& steps, float frameSeconds) {
    // The script's end is the latest finish rather than the latest start: a drag at 4 s lasting 3
    // s ends at 7 s, after a tap at 5 s.
    double last = 0.0;
    for (const ScriptStep& s : steps)
        last = std::max(last, s.time + (s.action == ScriptAction::Drag ? s.seconds : 0.0));
    // The floor on the frame time avoids dividing by zero or a negative value. For example, a last
    // step at 10 s with frames of 1/60 s needs 600 frames, to which the world entry allowance and
    // a margin of 10 are added.
    const double frames = std::ceil(last / std::max(frameSeconds, 1e-4f));
    // Capped while still a double, because converting a value too large for long long is
    // undefined.
    if (frames > 1e12) return 1'000'000'000'000LL;
    return kFramesToEnterWorld + static_cast<long long>(frames) + 10;
}

}  // namespace dw
