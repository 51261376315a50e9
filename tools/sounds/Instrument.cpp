/*
 * Synthesises single notes as mono sample buffers, one function a voice. Play picks the voice;
 * most voices hand Make a function of time, which Make calls once a sample in rising order, so
 * filters and running phases held in the voice's locals carry over from one sample to the next.
 * Voices with noise or chance draw from the caller's random source, so the order in which notes
 * are played decides the numbers that later notes get.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>

namespace mw::sounds {

namespace {

constexpr double kTau = 2 * kPi;

/// A linear attack into the body, and a short linear release after the hold, so no note starts or stops with a click.
float Gate(double t, double attack, double hold, double release) {
    // `hold` counts from the start of the note and so takes in the attack. With a hold of 0.5 and
    // a release of 0.25 the gate is 1 up to 0.5 s, 0.5 at 0.625 s and 0 from 0.75 s on; the max
    // keeps it from going negative after that.
    if (t < attack) return static_cast<float>(t / attack);
    if (t < hold) return 1;
    return static_cast<float>(std::max(0.0, 1 - (t - hold) / release));
}

Samples Make(double seconds, auto&& sample) {
    // There is at least one sample, even for a zero length; 0.05 s gives 1600.
    Samples out(static_cast<std::size_t>(std::max(1, ToSamples(seconds))));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<double>(i) / kRate);
    return out;
}

// Phase counts cycles, not radians, and may keep growing: 0.25 gives 0.5, and at 0.5 the wave
// drops to -1.
double Saw(double phase) { return 2 * (phase - std::floor(phase + 0.5)); }
double Triangle(double phase) { return 1 - 4 * std::abs(phase - std::floor(phase + 0.5)); }

Samples EPiano(double hz, double hold, float v) {
    const double release = 0.25;
    return Make(hold + release, [&](double t) {
        // Velocity raises the modulation as well as the level, so harder notes are brighter: the
        // index starts at 2.2 for velocity 1 and at 1.4 for 0.5.
        const double index = (0.6 + 1.6 * v) * std::exp(-t * 5);
        const double body = std::sin(kTau * hz * t + index * std::sin(kTau * hz * t));
        const double tine = 0.12 * std::sin(kTau * hz * 7 * t) * std::exp(-t * 25);
        return static_cast<float>((body + tine) * std::exp(-t * 1.1) * Gate(t, 0.003, hold, release) * v);
    });
}

Samples Bell(double hz, double hold, float v) {
    // Short notes still ring for 1.8 s; the gate closes over the last 50 ms of that length instead
    // of at `hold`.
    const double length = std::max(hold, 1.8);
    return Make(length, [&](double t) {
        const double index = 2.2 * std::exp(-t * 2.5);
        const double s = std::sin(kTau * hz * t + index * std::sin(kTau * hz * 3.5 * t)) +
                         0.25 * std::sin(kTau * hz * 2.76 * t) * std::exp(-t * 3);
        return static_cast<float>(s * std::exp(-t * 2.2) * Gate(t, 0.002, length - 0.05, 0.05) * v * 0.7);
    });
}

Samples Marimba(double hz, double hold, float v) {
    const double length = std::max(hold, 0.8);
    return Make(length, [&](double t) {
        const double s = std::sin(kTau * hz * t) * std::exp(-t * 5) +
                         0.35 * std::sin(kTau * hz * 3.93 * t) * std::exp(-t * 16) +
                         0.12 * std::sin(kTau * hz * 9.2 * t) * std::exp(-t * 40);
        return static_cast<float>(s * Gate(t, 0.002, length - 0.05, 0.05) * v);
    });
}

Samples Pluck(double hz, double hold, float v, Random& random) {
    const double length = hold + 0.3;
    // One lap of the delay line is one period: 440 Hz gives 73 samples. Two is the least that
    // leaves a neighbour to average with.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
    std::vector<float> line(static_cast<std::size_t>(period));
    // A softened noise burst makes the string sound nylon rather than steel.
    float previous = 0;
    for (float& s : line) {
        previous = 0.5f * previous + 0.5f * random.Bipolar();
        s = previous;
    }
    Samples out(static_cast<std::size_t>(ToSamples(length)));
    const float damping = hz > 500 ? 0.990f : 0.996f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t at = i % line.size();
        const std::size_t next = (i + 1) % line.size();
        const float s = line[at];
        // Averaging with the neighbour takes treble off on every lap, and the damping takes off
        // level. The old value is read into `s` first because this line overwrites it.
        line[at] = damping * 0.5f * (s + line[next]);
        const double t = static_cast<double>(i) / kRate;
        out[i] = s * Gate(t, 0.001, hold, 0.3) * v * 1.6f;
    }
    return out;
}

Samples Pad(double hz, double hold, float v) {
    const double release = 0.9;
    Biquad low = Biquad::LowPass(std::min(hz * 4, 5000.0));
    Biquad lower = Biquad::LowPass(std::min(hz * 5, 6000.0));
    const double detune[] = {1.0, 1.0041, 0.9962};
    return Make(hold + release, [&](double t) {
        double s = 0;
        // Slightly different pitches beat against each other: at 440 Hz the second saw runs at
        // about 441.8 Hz.
        for (const double d : detune) s += Saw(hz * d * t + d);
        const double swell = Gate(t, 0.45, hold, release);
        return lower(low(static_cast<float>(s / 3 * swell * v * 0.8)));
    });
}

Samples Bass(double hz, double hold, float v) {
    const double release = 0.08;
    return Make(hold + release, [&](double t) {
        const double s = std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * 2 * hz * t) * std::exp(-t * 6);
        const double body = 0.65 + 0.35 * std::exp(-t * 5);
        // The tanh rounds off the peaks, which adds harmonics and holds the wave within -1 and 1.
        return static_cast<float>(std::tanh(1.3 * s) * body * Gate(t, 0.006, hold, release) * v);
    });
}

Samples Lead(double hz, double hold, float v) {
    const double release = 0.12;
    Biquad soften = Biquad::LowPass(3500);
    double phase = 0;
    return Make(hold + release, [&](double t) {
        const double vibrato = 1 + 0.004 * std::sin(kTau * 5.2 * t) * std::min(1.0, std::max(0.0, t - 0.25) * 3);
        // The pitch moves, so the phase is summed sample by sample; multiplying a changing
        // frequency by `t` would make the vibrato swing wider as the note goes on.
        phase += hz * vibrato / kRate;
        const double s = 0.8 * Triangle(phase) + 0.2 * std::sin(kTau * 2 * phase);
        return soften(static_cast<float>(s * Gate(t, 0.015, hold, release) * v));
    });
}

Samples Flute(double hz, double hold, float v, Random& random) {
    const double release = 0.15;
    Biquad breath = Biquad::BandPass(hz * 2, 2);
    double phase = 0;
    return Make(hold + release, [&](double t) {
        const double vibrato = 1 + 0.005 * std::sin(kTau * 4.8 * t) * std::min(1.0, t * 2);
        phase += hz * vibrato / kRate;
        const double s = std::sin(kTau * phase) + 0.12 * std::sin(2 * kTau * phase) + 0.6 * breath(random.Bipolar());
        return static_cast<float>(s * Gate(t, 0.04, hold, release) * v * 0.8);
    });
}

Samples Brass(double hz, double hold, float v) {
    const double release = 0.12;
    Biquad filter = Biquad::LowPass(hz * 2);
    double phase = 0;
    std::size_t i = 0;
    return Make(hold + release, [&](double t) {
        // The cutoff is worked out again every 64 samples, which is 2 ms, and climbs from 1.5
        // towards 6.5 times the pitch: from 660 Hz towards 2860 Hz for a 440 Hz note.
        if (i++ % 64 == 0) filter = Biquad::LowPass(std::min(7000.0, hz * (1.5 + 5 * (1 - std::exp(-t * 18)))), 1.2);
        phase += hz / kRate;
        const double s = Saw(phase) + 0.5 * Saw(phase * 1.003 + 0.3);
        return filter(static_cast<float>(s * 0.6 * Gate(t, 0.03, hold, release) * v));
    });
}

Samples Kick(float v) {
    double phase = 0;
    return Make(0.35, [&](double t) {
        // The pitch falls from 158 Hz towards 48 Hz, hence the summed phase.
        phase += (48 + 110 * std::exp(-t * 28)) / kRate;
        const double click = std::exp(-t * 300) * 0.3;
        const double attack = std::min(1.0, t / 0.001);
        return static_cast<float>((std::sin(kTau * phase) * std::exp(-t * 9) + click) * attack * v);
    });
}

// `filter` is taken by value, so each note runs a filter of its own with no memory of the last
// note.
Samples Noise(double seconds, float v, Random& random, Biquad filter, double decay, double attack = 0.001) {
    return Make(seconds, [&](double t) {
        const double envelope = std::min(1.0, t / attack) * std::exp(-t * decay);
        return filter(random.Bipolar()) * static_cast<float>(envelope * v);
    });
}

Samples Snare(float v, Random& random) {
    Samples noise = Noise(0.25, v * 0.9f, random, Biquad::BandPass(2200, 0.8), 22);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        noise[i] += static_cast<float>(0.5 * std::sin(kTau * 190 * t) * std::exp(-t * 30) * v);
    }
    return noise;
}

Samples Jingle(double hold, float v, Random& random) {
    // Several tiny bells struck at random moments within the shake.
    Samples out(static_cast<std::size_t>(ToSamples(hold + 0.4)));
    const int strikes = 6;
    for (int k = 0; k < strikes; ++k) {
        // The max keeps Below from taking a remainder by zero when the hold is very short. Strikes
        // fall in the first 60 % of the hold, which leaves the rest and the extra 0.4 s for
        // ringing.
        const int at = random.Below(std::max(1, ToSamples(hold * 0.6)));
        const double hz = 5200 + 900 * random.Bipolar();
        for (int i = 0; at + i < static_cast<int>(out.size()); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double s = std::sin(kTau * hz * t + 1.5 * std::sin(kTau * hz * 1.41 * t)) * std::exp(-t * 14);
            const int sample = at + i;
            out[static_cast<std::size_t>(sample)] += static_cast<float>(s * v * 0.35);
        }
    }
    return out;
}

}  // namespace

// Twelve notes double the frequency: 81 gives 880 Hz, and 60 gives about 261.6 Hz.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

// Of the unpitched voices only Jingle uses `seconds`; the others have fixed lengths.
Samples Play(Instrument instrument, double hz, double seconds, float velocity, Random& random) {
    switch (instrument) {
        case Instrument::EPiano: return EPiano(hz, seconds, velocity);
        case Instrument::Bell: return Bell(hz, seconds, velocity);
        case Instrument::Marimba: return Marimba(hz, seconds, velocity);
        case Instrument::Pluck: return Pluck(hz, seconds, velocity, random);
        case Instrument::Pad: return Pad(hz, seconds, velocity);
        case Instrument::Bass: return Bass(hz, seconds, velocity);
        case Instrument::Lead: return Lead(hz, seconds, velocity);
        case Instrument::Flute: return Flute(hz, seconds, velocity, random);
        case Instrument::Brass: return Brass(hz, seconds, velocity);
        case Instrument::Kick: return Kick(velocity);
        case Instrument::Snare: return Snare(velocity, random);
        case Instrument::Hat: return Noise(0.08, velocity * 0.5f, random, Biquad::HighPass(7000), 60);
        case Instrument::Shaker: return Noise(0.09, velocity * 0.5f, random, Biquad::BandPass(6500, 1.2), 45, 0.02);
        case Instrument::Rim: return Noise(0.05, velocity, random, Biquad::BandPass(1700, 4), 90);
        case Instrument::Brush: return Noise(0.3, velocity * 0.6f, random, Biquad::BandPass(3500, 0.6), 14, 0.03);
        case Instrument::Jingle: return Jingle(seconds, velocity, random);
    }
    // Reached only by a value outside the enumeration; the empty buffer adds nothing to a mix.
    return {};
}

}  // namespace mw::sounds
