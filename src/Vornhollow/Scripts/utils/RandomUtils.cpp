#include "Vornhollow/Scripts/utils/RandomUtils.h"

#include <limits>
#include <random>

namespace Vornhollow {
namespace {

// TODO(mw::Random): draw from the engine's generator, which the host seeds, once it exists.
class DefaultSource final : public RandomSource {
public:
    int Range(int from, int max) override {
        if (max <= from) return from;
        return std::uniform_int_distribution<int>(from, max - 1)(engine_);
    }
    float Range(float from, float max) override {
        if (max <= from) return from;
        // The upper end is included, as the game expects.
        return std::uniform_real_distribution<float>(from,
                                                     std::nextafter(max, std::numeric_limits<float>::max()))(engine_);
    }

private:
    std::mt19937 engine_{std::random_device{}()};
};

std::shared_ptr<RandomSource>& Current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<DefaultSource>();
    return source;
}

}  // namespace

int RandomUtils::Range(int from, int max) { return Source().Range(from, max); }
float RandomUtils::Range(float from, float max) { return Source().Range(from, max); }
int RandomUtils::RandIntPositive() { return Range(1, std::numeric_limits<int>::max()); }

void RandomUtils::SetSource(std::shared_ptr<RandomSource> source) {
    Current() = source ? std::move(source) : std::make_shared<DefaultSource>();
}

RandomSource& RandomUtils::Source() { return *Current(); }

}  // namespace Vornhollow
