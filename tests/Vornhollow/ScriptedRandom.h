#pragma once

#include <utility>
#include <vector>

#include "Vornhollow/Scripts/utils/RandomSource.h"

namespace Vornhollow {

/// Answers from a fixed list, so that tests can pick what the random generator draws. Out of answers, it gives the
/// lower end of the range.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> answers = {}) : answers_(std::move(answers)) {}
    int Range(int from, int max) override {
        ranges.emplace_back(from, max);
        return static_cast<int>(Next(static_cast<float>(from)));
    }
    float Range(float from, float) override { return Next(from); }

    std::vector<std::pair<int, int>> ranges;

private:
    float Next(float fallback) {
        if (next_ >= answers_.size()) return fallback;
        return answers_[next_++];
    }
    std::vector<float> answers_;
    std::size_t next_ = 0;
};

}  // namespace Vornhollow
