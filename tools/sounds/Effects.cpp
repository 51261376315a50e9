/*
 * Synthesises a fixed set of short sound effects and writes each one to a folder as its own Vorbis
 * file. A single table pairs every name and length with a small score, a function that places
 * instrument notes and generated sounds on a mix at times in seconds. Rendering walks that table:
 * it makes a fresh mix, runs the score on it, then applies the same reverb, levelling and encoding
 * to all of them. The list of names comes from the same table, so it matches the files written, in
 * the same order.
 */
#include "Effects.h"

#include <cmath>
#include <functional>

#include "Mix.h"

namespace mw::sounds {

namespace {

using I = Instrument;

/// Adds a pitched note by MIDI number.
void Note(Mix& mix, I instrument, double at, double midi, double hold, float velocity, float pan = 0,
          float send = 0.25f) {
    // Scores go through here only for pitched instruments. Rim, Kick, Snare and Jingle hits call
    // the mix directly with 0 in place of the frequency.
    mix.Add(instrument, at, MidiToHz(midi), hold, velocity, pan, send);
}

/// A pitch glide of a pure tone, for pops, blips and swooshes.
Samples Glide(double seconds, double fromHz, double toHz, double decay) {
    Samples out(static_cast<std::size_t>(ToSamples(seconds)));
    // Counted in cycles, not radians, and summed sample by sample. Because the frequency keeps
    // changing, multiplying the current frequency by the time would give the wrong pitch.
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The glide is geometric, so it covers equal musical intervals in equal times: from 1400
        // to 700 Hz it passes about 990 Hz halfway, not 1050. Both frequencies must be above zero,
        // as the ratio is divided and raised to a power.
        phase += (fromHz * std::pow(toHz / fromHz, t / seconds)) / kRate;
        // A 2 ms ramp from silence keeps the start from clicking.
        const double attack = std::min(1.0, t / 0.002);
        // The decay is a rate per second, so its effect depends on the length: 60 over 0.06 s ends
        // at e^-3.6, about 3% of full level.
        out[i] = static_cast<float>(std::sin(2 * kPi * phase) * std::exp(-t * decay) * attack);
    }
    return out;
}

/// Filtered noise whose band moves from one frequency to another: air, puffs and whooshes.
Samples Sweep(double seconds, double fromHz, double toHz, double q, Random& random, bool swell) {
    Samples out(static_cast<std::size_t>(ToSamples(seconds)));
    Biquad filter = Biquad::BandPass(fromHz, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The band moves geometrically, as the pitch does in Glide, but is retuned only every 32
        // samples, which saves working out a power and new coefficients for each one.
        if (i % 32 == 0) filter = Biquad::BandPass(fromHz * std::pow(toHz / fromHz, t / seconds), q);
        // A swell is half a sine, silent at both ends and loudest in the middle. Otherwise the
        // noise bursts in over 10 ms and falls by e^-8 across its length, however long that is. In
        // a very short burst the two overlap: at 0.05 s the envelope peaks at only about 0.23, so
        // such a sound needs a higher level.
        const double shape = swell ? std::sin(kPi * t / seconds) : std::exp(-t * 8 / seconds) * std::min(1.0, t / 0.01);
        out[i] = filter(random.Bipolar()) * static_cast<float>(shape);
    }
    return out;
}

// One row of the table. The name doubles as the file name without its extension, and the length
// sizes the mix, so it has to leave room for the last note and its tail.
struct Effect {
    std::string_view name;
    double seconds;
    std::function<void(Mix&)> score;
};

const std::vector<Effect>& Table() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<Effect> effects = {
        {"ButtonClick", 0.25,
         [](Mix& m) {
             m.AddSamples(Glide(0.06, 1400, 700, 60), 0, 0.8f, 0, 0.1f);
             Note(m, I::Marimba, 0.004, 84, 0.05, 0.25f, 0, 0.1f);
         }},
        {"ClosePopup", 0.45,
         [](Mix& m) {
             m.AddSamples(Sweep(0.22, 3000, 700, 1.5, m.random(), true), 0, 0.6f, 0.2f, 0.2f);
             Note(m, I::Marimba, 0.05, 79, 0.1, 0.5f, -0.1f);
             Note(m, I::Marimba, 0.11, 72, 0.1, 0.45f, 0.1f);
         }},
        {"Error", 0.6,
         [](Mix& m) {
             // Each buzz is two notes a semitone apart, which beat roughly against each other; the
             // second pair sits four semitones lower.
             Note(m, I::Brass, 0, 52, 0.12, 0.6f, 0, 0.15f);
             Note(m, I::Brass, 0, 53, 0.12, 0.4f, 0, 0.15f);
             Note(m, I::Brass, 0.17, 48, 0.2, 0.6f, 0, 0.15f);
             Note(m, I::Brass, 0.17, 49, 0.2, 0.4f, 0, 0.15f);
         }},
        {"CashRegister", 1.4,
         [](Mix& m) {
             m.Add(I::Rim, 0, 0, 0.05, 0.7f);
             m.Add(I::Rim, 0.07, 0, 0.05, 0.6f);
             m.Add(I::Jingle, 0.12, 0, 0.25, 0.7f, 0.3f);
             Note(m, I::Bell, 0.16, 96, 0.6, 0.55f, -0.2f, 0.35f);
             Note(m, I::Bell, 0.16, 100, 0.6, 0.4f, 0.2f, 0.35f);
         }},
        {"BuySomething", 1.1,
         [](Mix& m) {
             const int notes[] = {72, 76, 79, 84};
             // The notes step from left to right, at -0.3, -0.1, 0.1 and 0.3, and the bell at 0.28
             // falls where a fifth step would.
             for (int i = 0; i < 4; ++i) Note(m, I::Marimba, i * 0.07, notes[i], 0.3, 0.7f, -0.3f + 0.2f * i);
             Note(m, I::Bell, 0.28, 96, 0.5, 0.35f, 0.2f, 0.4f);
             m.Add(I::Jingle, 0.26, 0, 0.2, 0.4f, 0.2f);
         }},
        {"UpgradePop", 0.7,
         [](Mix& m) {
             m.AddSamples(Glide(0.12, 500, 1300, 18), 0, 0.7f, 0, 0.2f);
             Note(m, I::Marimba, 0.08, 84, 0.2, 0.6f, 0.1f);
             Note(m, I::Bell, 0.1, 91, 0.3, 0.25f, -0.1f, 0.4f);
         }},
        {"BuildingAdded", 1.2,
         [](Mix& m) {
             m.Add(I::Kick, 0, 0, 0.2, 0.8f);
             m.AddSamples(Sweep(0.3, 900, 250, 0.8, m.random(), false), 0, 0.6f, 0, 0.2f);
             Note(m, I::EPiano, 0.12, 72, 0.3, 0.6f, -0.2f);
             Note(m, I::EPiano, 0.2, 79, 0.4, 0.6f, 0.2f);
             Note(m, I::Bell, 0.26, 91, 0.4, 0.3f, 0, 0.4f);
         }},
        {"District", 2.0,
         [](Mix& m) {
             const int chord[] = {60, 64, 67, 72};
             // Each note starts 0.09 s after the one before and is held that much less, so the
             // whole chord is released together at 0.9 s.
             for (int i = 0; i < 4; ++i)
                 Note(m, I::Brass, i * 0.09, chord[i], 0.9 - i * 0.09, 0.5f, -0.4f + 0.25f * i, 0.4f);
             Note(m, I::Bell, 0.36, 84, 0.8, 0.4f, 0, 0.5f);
             m.Add(I::Kick, 0.36, 0, 0.2, 0.6f);
             m.Add(I::Jingle, 0.36, 0, 0.4, 0.4f, 0.3f);
         }},
        {"BuildingComplete", 1.9,
         [](Mix& m) {
             for (int i = 0; i < 3; ++i) m.Add(I::Rim, i * 0.12, 0, 0.05, 0.9f, -0.2f + 0.2f * i);
             const int chord[] = {67, 72, 76, 79};
             // Pitch sets the place in the stereo field around 73, midway between the outer notes:
             // 67 lands at -0.6 and 79 at 0.6.
             for (const int n : chord) Note(m, I::Brass, 0.42, n, 0.6, 0.45f, (n - 73) / 10.0f, 0.4f);
             Note(m, I::Bell, 0.42, 91, 0.8, 0.35f, 0, 0.5f);
             m.Add(I::Snare, 0.42, 0, 0.2, 0.4f);
         }},
        {"LockDoor", 0.6,
         [](Mix& m) {
             m.AddSamples(Sweep(0.05, 900, 500, 3, m.random(), false), 0, 1.0f, 0, 0.1f);
             m.Add(I::Rim, 0.11, 0, 0.05, 0.9f);
             m.AddSamples(Glide(0.08, 300, 180, 40), 0.11, 0.6f, 0, 0.1f);
             Note(m, I::Marimba, 0.2, 60, 0.1, 0.3f);
         }},
        {"OpenDoor", 0.7,
         [](Mix& m) {
             m.Add(I::Rim, 0, 0, 0.05, 0.8f);
             m.AddSamples(Sweep(0.3, 500, 1500, 6, m.random(), true), 0.05, 0.7f, 0.2f, 0.2f);
             Note(m, I::Marimba, 0.18, 67, 0.1, 0.4f, -0.1f);
             Note(m, I::Marimba, 0.26, 72, 0.1, 0.4f, 0.1f);
         }},
        {"CarAdded", 0.9,
         [](Mix& m) {
             for (const double at : {0.0, 0.2}) {
                 Note(m, I::Brass, at, 69, 0.12, 0.5f, 0, 0.15f);
                 Note(m, I::Brass, at, 73, 0.12, 0.4f, 0, 0.15f);
             }
             Note(m, I::Marimba, 0.4, 81, 0.2, 0.4f, 0.2f);
         }},
        {"MaxReached", 1.8,
         [](Mix& m) {
             const int notes[] = {72, 76, 79, 84, 88};
             for (int i = 0; i < 5; ++i) Note(m, I::Marimba, i * 0.06, notes[i], 0.3, 0.6f, -0.4f + 0.2f * i);
             for (const int n : {72, 76, 79, 84}) Note(m, I::Brass, 0.32, n, 0.55, 0.35f, 0, 0.4f);
             Note(m, I::Bell, 0.32, 96, 0.9, 0.45f, 0, 0.5f);
             m.Add(I::Jingle, 0.32, 0, 0.4, 0.5f, 0.3f);
         }},
        {"BoosterStart", 1.6,
         [](Mix& m) {
             m.AddSamples(Sweep(0.7, 400, 6000, 2, m.random(), true), 0, 0.9f, 0, 0.3f);
             m.AddSamples(Glide(0.6, 300, 1200, 2), 0.05, 0.25f, 0, 0.3f);
             // The extra semitone from the third note on gives 84, 87, 91 and 94. The first bell
             // enters before the 0.7 s sweep has ended.
             for (int i = 0; i < 4; ++i)
                 Note(m, I::Bell, 0.55 + i * 0.07, 84 + 3 * i + (i > 1), 0.3, 0.3f, -0.3f + 0.2f * i, 0.5f);
         }},
        {"KarmaCollect", 1.6,
         [](Mix& m) {
             const int notes[] = {88, 84, 86, 91};
             for (int i = 0; i < 4; ++i) Note(m, I::Bell, i * 0.09, notes[i], 0.4, 0.45f, -0.3f + 0.2f * i, 0.55f);
             Note(m, I::Pad, 0, 72, 0.5, 0.3f, 0, 0.5f);
         }},
        {"QuestItemCollect", 0.8,
         [](Mix& m) {
             Note(m, I::Marimba, 0, 79, 0.1, 0.6f, -0.1f);
             Note(m, I::Marimba, 0.07, 86, 0.2, 0.6f, 0.1f);
             Note(m, I::Bell, 0.07, 98, 0.3, 0.25f, 0, 0.4f);
         }},
        {"QuestItemPuff", 0.7,
         [](Mix& m) {
             m.AddSamples(Sweep(0.35, 2500, 300, 0.9, m.random(), false), 0, 1.0f, 0, 0.3f);
             m.AddSamples(Glide(0.1, 220, 110, 30), 0, 0.4f, 0, 0.1f);
         }},
        {"QuestCompleted", 2.4,
         [](Mix& m) {
             const int melody[] = {72, 76, 79, 77, 81, 84};
             // Start times in seconds, matched to the melody by index, so both arrays must keep
             // the six entries the loop reads. The last, 0.78, is also where the chord, bell and
             // kick come in.
             const double times[] = {0, 0.13, 0.26, 0.45, 0.58, 0.78};
             for (int i = 0; i < 6; ++i) Note(m, I::Lead, times[i], melody[i], i == 5 ? 0.7 : 0.1, 0.5f, 0, 0.35f);
             for (const int n : {60, 64, 67, 72}) Note(m, I::EPiano, 0.78, n, 0.9, 0.4f, (n - 66) / 12.0f, 0.4f);
             Note(m, I::Bell, 0.78, 96, 1.0, 0.3f, 0, 0.5f);
             m.Add(I::Kick, 0.78, 0, 0.2, 0.5f);
         }},
        {"Bells1", 2.6,
         [](Mix& m) {
             for (int i = 0; i < 6; ++i) m.Add(I::Jingle, i * 0.2, 0, 0.18, 0.6f, i % 2 ? 0.3f : -0.3f);
             const int notes[] = {76, 76, 76, 76, 76, 76, 76, 79, 72, 74, 76};
             // Start times in beats of 0.14 s, paired with the notes by index; the last note
             // starts at 1.68 s, which leaves its tail room within the 2.6 s.
             const double beats[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11.5, 12};
             for (int i = 0; i < 11; ++i) Note(m, I::Bell, beats[i] * 0.14, notes[i], 0.2, 0.4f, 0, 0.45f);
         }},
    };
    return effects;
}

}  // namespace

// The views point at string literals in the table, so callers may keep them without copying.
std::vector<std::string_view> Effects::Names() {
    std::vector<std::string_view> names;
    for (const Effect& effect : Table()) names.push_back(effect.name);
    return names;
}

void Effects::Render(const std::filesystem::path& folder) {
    // A little above the music's: short bright sounds show the coding's losses sooner.
    constexpr float kQuality = 0.5f;
    for (const Effect& effect : Table()) {
        // A new mix for each effect keeps one score's notes out of the next.
        Mix mix(effect.seconds);
        effect.score(mix);
        // Reverb comes before levelling because it changes the loudness and peaks that the
        // levelling has to work from. As every effect gets the same targets, the velocities in a
        // score mainly set the balance within that effect.
        mix.Reverberate(0.45, 0.8f);
        mix.Normalise(-15, -1.5);
        mix.WriteVorbis(folder / (std::string(effect.name) + ".ogg"), kQuality);
    }
}

}  // namespace mw::sounds
