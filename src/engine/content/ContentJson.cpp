/*
 * Parses JSON text while a callback follows along, so that faults can be reported with their key
 * path. Both public parse functions go through ParseText, which gives the library a KeyTracker and
 * turns whatever the parse throws into a ContentError. Duplicate keys are the exception: they are
 * recorded during the parse, which then goes on.
 */
#include "engine/content/ContentJson.h"

#include <set>
#include <vector>

namespace dw::content {

namespace {

/// Thrown by the parse callback to stop at a nesting that is too deep.
struct TooDeep {};

/// Follows the parse to know the key path of where it is and the keys seen in
/// each open object.
class KeyTracker {
public:
    KeyTracker(const std::string& file, ContentErrors& errors) : file_(file), errors_(errors) {}

    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // The outermost container has depth 0, so 32 levels pass and the 33rd throws. No
                // frame is pushed for it yet, so Path() names the place that holds it.
                if (depth >= kMaxNesting) throw TooDeep{};
                frames_.push_back({event == Event::array_start, 0, {}, {}});
                break;
            case Event::key: {
                Frame& top = frames_.back();
                top.key = parsed.get<std::string>();
                // The key is stored before this test, so Path() already ends in it. In
                // {"a":[1,{"b":1,"b":2}]} the second "b" is reported at a[1].b.
                if (!top.keys.insert(top.key).second)
                    errors_.push_back({file_, "", Path(), "duplicate key"});
                break;
            }
            case Event::object_end:
            case Event::array_end:
                frames_.pop_back();
                // After the pop the top frame is the parent, where the closed container counts as
                // one finished element.
                ElementDone();
                break;
            case Event::value:
                ElementDone();
                break;
        }
        // Returning false would make the library discard the value.
        return true;
    }

    std::string Path() const {
        std::string path;
        for (const Frame& f : frames_) {
            if (f.array) {
                path += '[' + std::to_string(f.index) + ']';
            } else {
                if (!path.empty()) path += '.';
                path += f.key;
            }
        }
        return path;
    }

private:
    struct Frame {
        bool array = false;
        std::size_t index = 0;
        std::string key;
        // Kept per open object, so the same key in two sibling objects is not a duplicate.
        std::set<std::string> keys;
    };

    // Only arrays count elements; frames_ is empty when the root value itself has ended.
    void ElementDone() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }

    const std::string& file_;
    ContentErrors& errors_;
    std::vector<Frame> frames_;
};

/// "line L, column C" of byte `offset` (1-based, as editors count).
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string WithoutExceptionTag(std::string_view text) {
    if (text.starts_with("[json.exception."))
        if (auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    return std::string(text);
}

namespace {

std::optional<Json> ParseText(std::string_view text, const std::string& fileName,
                              ContentErrors& errors, bool comments) {
    KeyTracker tracker(fileName, errors);
    try {
        // std::ref is needed because the library stores its callback by value: a copy would take
        // the frames with it and leave tracker.Path() empty in the handlers below.
        return Json::parse(text.begin(), text.end(), std::ref(tracker), true, comments);
    } catch (const TooDeep&) {
        errors.push_back({fileName, "", tracker.Path(),
                          "nested deeper than " + std::to_string(kMaxNesting) + " levels"});
    } catch (const Json::parse_error& e) {
        // The library's own text repeats the place ("parse error at line 2, column 9: ").
        std::string what = WithoutExceptionTag(e.what());
        // Cuts up to the first ": ", which ends the place, and keeps the reason after it.
        if (what.starts_with("parse error at line"))
            if (auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
        errors.push_back(
            {fileName, "", "", "not valid JSON at " + LineAndColumn(text, e.byte) + ": " + what});
    } catch (const Json::exception& e) {
        // Numbers beyond a double's range end here (out_of_range 406).
        errors.push_back(
            {fileName, "", tracker.Path(), "not valid JSON: " + WithoutExceptionTag(e.what())});
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, const std::string& fileName,
                          ContentErrors& errors) {
    return ParseText(text, fileName, errors, false);
}

std::optional<Json> ParseWithComments(std::string_view text, const std::string& fileName,
                                      ContentErrors& errors) {
    return ParseText(text, fileName, errors, true);
}

}  // namespace dw::content
