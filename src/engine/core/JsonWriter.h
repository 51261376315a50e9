#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes compact JSON text in one pass, for records and requests. Commas and quoting are its business; the caller
// says what comes in which order. Text that is not valid UTF-8 is written with U+FFFD in place of the broken bytes,
// so that what it writes always parses again.
namespace mw {

class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The name of the next value inside an object.
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    /// Shortest form that reads back as the same float; NaN and infinities, which JSON cannot hold, become null.
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    void BeforeValue();
    void Raw(std::string_view piece) { text_ += piece; }

    std::string text_;
    std::vector<bool> needsComma_;  // one entry per open object or array
    bool afterKey_ = false;
};

}  // namespace mw
