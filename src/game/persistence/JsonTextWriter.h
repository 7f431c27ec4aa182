#pragma once
// Streams pretty-printed JSON straight into one string: four-space indent, one
// member or element per line, "[]" and "{}" for empty containers. The save
// record is large (tens of thousands of items), so it is written once, without
// building a document tree first. The caller keeps the calls well nested.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

class JsonTextWriter {
public:
    explicit JsonTextWriter(std::size_t reserve = 0);

    /// `key` is written as it is: the record's own ASCII field names.
    void Key(std::string_view key);
    void String(std::string_view text);
    void Bool(bool value);
    void Int(std::int64_t value);
    /// Shortest text that reads back to the same float; a non-finite value as 0.
    void Float(float value);
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();

    /// The text so far; the writer is empty afterwards.
    std::string Finish();

private:
    struct Frame {
        bool isArray = false;
        bool empty = true;
    };
    void BeforeValue();
    void NewLine(std::size_t depth);
    void End(char close);

    std::string text_;
    std::vector<Frame> frames_;
};

}  // namespace dw
