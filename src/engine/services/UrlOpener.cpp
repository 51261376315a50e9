/*
 * Screens addresses by their characters and their scheme before they are opened.
 */
#include "engine/services/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace mw {

bool UrlOpener::IsOpenable(std::string_view url) {
    constexpr std::array<std::string_view, 3> kSchemes = {"https://", "http://", "mailto:"};
    const bool control = std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (control || url.find(' ') != std::string_view::npos) return false;
    std::string lower(url.substr(0, 8));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(
        kSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme) && url.size() > scheme.size(); });
}

}  // namespace mw
