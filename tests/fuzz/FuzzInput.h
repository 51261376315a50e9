#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

// What every fuzzer does first: the log says nothing (the readers report each bad input, millions of times), and the
// input's first byte picks what to feed with the rest. Empty inputs feed nothing.
namespace mw::fuzz {

struct Input {
    std::uint8_t pick = 0;
    std::string_view text;
};

inline std::optional<Input> Take(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return std::nullopt;
    return Input{data[0], {reinterpret_cast<const char*>(data) + 1, size - 1}};
}

}  // namespace mw::fuzz
