/*
 * Builds a stereo recording in four buffers that start at equal length: the dry left and right,
 * and what each side sends to the reverb. Notes are added to both pairs, Reverberate runs the
 * sends through Room and adds the result to the dry pair, and the later steps change or write the
 * dry pair only. Reverberate has to come before Crop, because Crop does not move the sends along.
 */
#include "Mix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Vorbis.h"

namespace mw::sounds {

namespace {

/// A comb filter with a damped feedback path: one of the reverb's parallel echoes.
class Comb {
public:
    Comb(int length, float feedback, float damp)
        : line_(static_cast<std::size_t>(length)), feedback_(feedback), damp_(damp) {}
    float operator()(float x) {
        const float out = line_[at_];
        // The echo goes back in through a low-pass, so its treble fades first. The feedback must
        // stay below 1, or the echoes would grow.
        store_ = out * (1 - damp_) + store_ * damp_;
        line_[at_] = x + store_ * feedback_;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float feedback_, damp_, store_ = 0;
};

// Thickens the combs' echoes: a single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on,
// one line length apart.
class AllPass {
public:
    explicit AllPass(int length) : line_(static_cast<std::size_t>(length)) {}
    float operator()(float x) {
        const float delayed = line_[at_];
        line_[at_] = x + delayed * 0.5f;
        at_ = (at_ + 1) % line_.size();
        return delayed - x;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
};

/// Eight combs and four all-passes per channel; the right channel's delays are a little longer, which widens it.
Samples Room(const Samples& input, double size, int spread) {
    static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int kAllPasses[] = {556, 441, 341, 225};
    // The delays are given in samples at 44100 Hz: 1116 becomes 809 at this rate, about 25 ms in
    // both cases.
    const double scale = static_cast<double>(kRate) / 44100;
    // A size from 0 to 1 gives 0.7 to 0.98, so the combs always die away.
    const float feedback = static_cast<float>(0.7 + 0.28 * size);
    std::vector<Comb> combs;
    for (const int length : kCombs) combs.emplace_back(static_cast<int>((length + spread) * scale), feedback, 0.3f);
    std::vector<AllPass> passes;
    for (const int length : kAllPasses) passes.emplace_back(static_cast<int>((length + spread) * scale));
    Samples out(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        float sum = 0;
        for (Comb& comb : combs) sum += comb(input[i] * 0.015f);
        for (AllPass& pass : passes) sum = pass(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

Mix::Mix(double seconds) {
    const auto size = static_cast<std::size_t>(ToSamples(seconds));
    for (Samples* channel : {&left_, &right_, &sendLeft_, &sendRight_}) channel->assign(size, 0);
}

void Mix::Add(Instrument instrument, double start, double hz, double hold, float velocity, float pan, float send) {
    AddSamples(Play(instrument, hz, hold, velocity, random_), start, 1, pan, send);
}

void Mix::AddSamples(const Samples& samples, double start, float gain, float pan, float send) {
    // The pan keeps the power constant: 0 gives both sides 0.707 of the gain, and -1 gives the
    // left all of it.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;
    const auto leftGain = static_cast<float>(std::cos(angle) * gain);
    const auto rightGain = static_cast<float>(std::sin(angle) * gain);
    // A start before 0 is moved to 0; samples past the end of the recording are dropped.
    const auto first = static_cast<std::size_t>(std::max(0, ToSamples(start)));
    for (std::size_t i = 0; i < samples.size() && first + i < left_.size(); ++i) {
        const float l = samples[i] * leftGain, r = samples[i] * rightGain;
        left_[first + i] += l;
        right_[first + i] += r;
        sendLeft_[first + i] += l * send;
        sendRight_[first + i] += r * send;
    }
}

void Mix::Reverberate(double size, float wet) {
    const Samples l = Room(sendLeft_, size, 0), r = Room(sendRight_, size, 23);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        left_[i] += l[i] * wet;
        right_[i] += r[i] * wet;
    }
}

void Mix::Normalise(double loudnessDb, double peakDb) {
    const std::size_t window = static_cast<std::size_t>(ToSamples(0.05));
    double loudest = 0, peak = 0, sum = 0;
    for (std::size_t i = 0; i < left_.size(); ++i) {
        peak = std::max({peak, std::abs(static_cast<double>(left_[i])), std::abs(static_cast<double>(right_[i]))});
        sum += left_[i] * left_[i] + right_[i] * right_[i];
        // The sum runs along with the window: the sample pair that leaves the last 50 ms is taken
        // off again, so one pass is enough.
        if (i >= window) sum -= left_[i - window] * left_[i - window] + right_[i - window] * right_[i - window];
        loudest = std::max(loudest, sum / (2.0 * window));
    }
    // An empty recording ends here too, and the divisions below are kept from a zero.
    if (peak <= 0) throw std::runtime_error("a silent sound");
    const double byLoudness = std::pow(10.0, loudnessDb / 20) / std::sqrt(loudest);
    const double byPeak = std::pow(10.0, peakDb / 20) / peak;
    // The smaller gain wins. For -13 and -1.5 dB, a loudest RMS of 0.1 asks for 2.24 but a peak of
    // 0.6 allows only 1.40, so 1.40 is used.
    const auto gain = static_cast<float>(std::min(byLoudness, byPeak));
    for (std::size_t i = 0; i < left_.size(); ++i) {
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

void Mix::Crop(double start, double seconds) {
    const auto first = static_cast<std::ptrdiff_t>(ToSamples(start));
    const auto count = static_cast<std::ptrdiff_t>(ToSamples(seconds));
    for (Samples* channel : {&left_, &right_}) {
        // The recording must hold at least `first` samples, as erase may not run past the end; the
        // resize then cuts the rest or pads it with silence.
        channel->erase(channel->begin(), channel->begin() + first);
        channel->resize(static_cast<std::size_t>(count));
    }
}

void Mix::WriteVorbis(const std::filesystem::path& file, float quality) const {
    // The namespace is spelled out because the member of the same name hides the free function.
    sounds::WriteVorbis(file, left_, right_, quality);
}

}  // namespace mw::sounds
