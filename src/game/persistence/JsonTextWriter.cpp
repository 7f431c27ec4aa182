/*
 * Appends indented JSON to one string, with a stack of the containers still open. The stack's
 * depth gives the indent, and each frame remembers whether a comma is due. In an array every value
 * places its own comma and line break; in an object Key does that, so each member takes one Key
 * call followed by one value.
 */
#include "game/persistence/JsonTextWriter.h"

#include <charconv>
#include <cmath>

namespace dw {

JsonTextWriter::JsonTextWriter(std::size_t reserve) {
    text_.reserve(reserve);
}

void JsonTextWriter::NewLine(std::size_t depth) {
    text_ += '\n';
    text_.append(depth * 4, ' ');
}

void JsonTextWriter::BeforeValue() {
    if (frames_.empty() || !frames_.back().isArray) return;  // a member's value follows its key
    if (!frames_.back().empty) text_ += ',';
    frames_.back().empty = false;
    NewLine(frames_.size());
}

// Needs an open object, since it reads the top frame without checking for an empty stack.
void JsonTextWriter::Key(std::string_view key) {
    Frame& frame = frames_.back();
    if (!frame.empty) text_ += ',';
    frame.empty = false;
    NewLine(frames_.size());
    text_ += '"';
    text_ += key;
    text_ += "\": ";
}

void JsonTextWriter::String(std::string_view value) {
    BeforeValue();
    text_ += '"';
    // Marks the first byte not yet copied. For a"b the quote triggers copying a, then its escape
    // is written, and the append after the loop adds b.
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        text_.append(value, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            case '\b':
                text_ += "\\b";
                break;
            case '\f':
                text_ += "\\f";
                break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                text_ += "\\u00";
                text_ += kHex[c >> 4];
                text_ += kHex[c & 0xF];
            }
        }
    }
    text_.append(value, plainFrom, value.size() - plainFrom);
    text_ += '"';
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonTextWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void JsonTextWriter::Float(float value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        // JSON has no infinities or NaN; a file with one would not load again.
        text_ += '0';
        return;
    }
    char buffer[32];
    // Converting as a float keeps the text short: 0.1f gives 0.1, where widening to double would
    // give 0.10000000149011612.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void JsonTextWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    frames_.push_back({false, true});
}

void JsonTextWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    frames_.push_back({true, true});
}

void JsonTextWriter::End(char close) {
    bool empty = frames_.back().empty;
    frames_.pop_back();
    // The frame is popped first, so the bracket lines up with the parent's entries; an empty
    // container closes on the same line.
    if (!empty) NewLine(frames_.size());
    text_ += close;
}

void JsonTextWriter::EndObject() {
    End('}');
}

void JsonTextWriter::EndArray() {
    End(']');
}

std::string JsonTextWriter::Finish() {
    frames_.clear();
    std::string text = std::move(text_);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    text_.clear();
    return text;
}

}  // namespace dw
