#include "host/web/StoredValue.h"

#include "engine/core/Base64.h"
#include "engine/ui/Utf8.h"

namespace mw {
namespace {

constexpr std::string_view kTextMark = "t:";
constexpr std::string_view kBase64Mark = "b:";

// The page's strings carry any valid UTF-8 but stop at a zero byte on the way in.
bool IsPlainText(std::string_view text) {
    return text.find('\0') == std::string_view::npos && Utf8::Encode(Utf8::Decode(text)) == text;
}

}  // namespace

std::string StoredValue::Encode(std::span<const std::uint8_t> bytes) {
    const std::string text = AsText(bytes);
    if (IsPlainText(text)) return std::string(kTextMark) + text;
    return std::string(kBase64Mark) + Base64::Encode(bytes);
}

std::optional<Bytes> StoredValue::Decode(std::string_view stored) {
    if (stored.starts_with(kTextMark)) {
        const auto text = AsBytes(stored.substr(kTextMark.size()));
        return Bytes(text.begin(), text.end());
    }
    if (stored.starts_with(kBase64Mark)) return Base64::Decode(stored.substr(kBase64Mark.size()));
    return std::nullopt;
}

}  // namespace mw
