/*
 * Holds a table of tunes written as chord symbols and step patterns, and turns each into a looping
 * Ogg Vorbis file. Render makes an Arranger for a track, which walks the bars and lays chords,
 * bass, drums and melody into a Mix as timed notes. The loop is played twice and only the second
 * pass is kept, so its opening already carries the tails and reverb that ring over from the end.
 * The Mix's random source varies the loudness of chords and drums, while the melody is drawn from
 * a source of its own.
 */
#include "Tracks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "Mix.h"

namespace mw::sounds {

namespace {

using I = Instrument;

/// A layer that plays the bar's chord. In `pattern` (one character a sixteenth) 'x' strikes the whole chord and 'a'
/// the next note of it going up; '-' holds, '.' rests.
struct Comp {
    I instrument;
    std::string_view pattern;
    float velocity;
    float pan;
};

/// One drum voice; 'X' accented, 'x' normal, 'o' a ghost note.
struct Drum {
    I instrument;
    std::string_view pattern;
    float pan;
};

// Patterns hold one character a sixteenth, so a bar of four beats takes 16 and a bar of three
// takes 12. Nothing cuts a longer pattern off: it would run on into the next bar.
struct Track {
    std::string_view name;
    double bpm;
    int beatsPerBar;
    double swing;  // how far the off-beat eighths lag, as a share of a sixteenth
    int bars;
    int keyRoot;  // MIDI note of the key's tonic
    bool minor;
    std::vector<std::string_view> chords;  // one a bar, repeated to fill the loop
    std::vector<Comp> comps;
    I bassInstrument;
    std::string_view bass;  // 'R' root, 'F' fifth, 'O' octave, '3' third, 'A' a half step under the next root
    std::vector<Drum> drums;
    I leadInstrument;
    float leadVelocity;
    std::vector<std::string_view> leadRhythms;  // one a motif: 'x' a note, '-' hold, '.' rest
    std::vector<int> motifs;                    // which motif each bar plays; equal motifs make the tune repeat
    std::uint32_t seed;
    double room;
};

// The numbers are semitones above the root, so 14 is the ninth. Each list needs at least two
// entries, as the bass reads the second one.
const std::map<std::string_view, std::vector<int>, std::less<>> kQualities = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}}, {"m9", {0, 3, 10, 14}},  {"maj9", {0, 4, 11, 14}}, {"6", {0, 4, 7, 9}},
    {"9", {0, 4, 10, 14}}, {"sus4", {0, 5, 7, 10}}, {"m7b5", {0, 3, 6, 10}},  {"7b9", {0, 4, 10, 13}},
};

struct Chord {
    int root;  // pitch class
    std::vector<int> intervals;
};

Chord ParseChord(std::string_view symbol) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A to G
    if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G')
        throw std::runtime_error("bad chord " + std::string(symbol));
    int root = kLetters[symbol[0] - 'A'];
    std::size_t at = 1;
    if (at < symbol.size() && symbol[at] == '#') root += 1, ++at;
    // A flat adds 11 rather than taking 1 off, so the root never goes negative: Bb is 11 + 11 =
    // 22, which the remainder below turns into 10. Only a 'b' right after the letter or its sharp
    // counts here, so the one in Em7b5 stays in the quality.
    if (at < symbol.size() && symbol[at] == 'b') root += 11, ++at;
    const auto quality = kQualities.find(symbol.substr(at));
    if (quality == kQualities.end()) throw std::runtime_error("unknown chord " + std::string(symbol));
    return {root % 12, quality->second};
}

/// The chord's notes in a close voicing around middle C.
std::vector<int> Voicing(const Chord& chord) {
    int base = 60 + chord.root;
    // The lowest note stays between 54 and 65: a G starts as 67 and drops to 55.
    if (base > 65) base -= 12;
    std::vector<int> notes;
    notes.reserve(chord.intervals.size());
    for (const int interval : chord.intervals) notes.push_back(base + interval);
    return notes;
}

// The root stays between 32 and 43: C gives 36, E gives 40, and B wraps down to 35.
int BassNote(const Chord& chord) { return 36 + (chord.root + 4) % 12 - 4; }

bool InChord(const Chord& chord, int note) {
    return std::ranges::any_of(chord.intervals,
                               [&](int i) { return (chord.root + i) % 12 == ((note % 12) + 12) % 12; });
}

bool InScale(const Track& track, int note) {
    static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    // The remainder keeps the sign of a note below the tonic, hence the added 12: with a tonic of
    // 62, note 60 gives -2 and then 10.
    const int degree = ((note - track.keyRoot) % 12 + 12) % 12;
    // The choice is between the arrays themselves, so both scales must have the same number of
    // notes.
    const auto& scale = track.minor ? kMinor : kMajor;
    return std::ranges::find(scale, degree) != std::end(scale);
}

/// The nearest note to `near` that passes `fits`, looking up and down alike.
int Nearest(int near, auto&& fits) {
    // A note that already fits stays, and on a tie the higher one wins: for Cmaj7, 62 goes to 64
    // and not to 60. The chord and scale tests repeat every octave, so a match turns up before the
    // loop runs out.
    for (int d = 0; d < 12; ++d) {
        if (fits(near + d)) return near + d;
        if (fits(near - d)) return near - d;
    }
    return near;
}

class Arranger {
public:
    // At 76 beats a minute a step is about 0.197 s, a bar of four beats 3.16 s and a loop of eight
    // bars 25.3 s. Each length is built on the one before, so the members must stay declared in
    // this order.
    explicit Arranger(const Track& track)
        : track_(track), step_(60.0 / track.bpm / 4), bar_(step_ * 4 * track.beatsPerBar), loop_(bar_ * track.bars) {}

    double loopSeconds() const { return loop_; }

    /// Lays the loop in twice.
    void Score(Mix& mix) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int bar = 0; bar < track_.bars; ++bar) Bar(mix, pass * loop_ + bar * bar_, bar);
        }
    }

private:
    Chord ChordOf(int bar) const {
        // The index wraps, so the last bar sees the first chord as its next one, and the bass's
        // approach note leads back into the start of the loop.
        return ParseChord(track_.chords[static_cast<std::size_t>(bar) % track_.chords.size()]);
    }

    double Time(double barStart, std::size_t step) const {
        // Only the third sixteenth of each beat comes late. With a swing of 0.6 at 136 beats a
        // minute it lags by 66 ms; a share below 1 keeps it ahead of the fourth.
        const double swing = step % 4 == 2 ? track_.swing * step_ : 0;
        return barStart + static_cast<double>(step) * step_ + swing;
    }

    /// How many sixteenths a note struck at `step` lasts: its own plus the holds after it.
    static std::size_t Length(std::string_view pattern, std::size_t step) {
        // Holds stop at the end of the pattern, so no note is tied over the bar line. In "x--x"
        // the first note lasts 3.
        std::size_t end = step + 1;
        while (end < pattern.size() && pattern[end] == '-') ++end;
        return end - step;
    }

    void Bar(Mix& mix, double start, int bar) {
        const Chord chord = ChordOf(bar);
        const Chord next = ChordOf(bar + 1);
        // These calls share the Mix's random source, so their order decides which numbers each
        // note gets.
        Comps(mix, start, chord);
        Bass(mix, start, chord, next);
        Drums(mix, start);
        Lead(mix, start, bar, chord);
    }

    void Comps(Mix& mix, double start, const Chord& chord) {
        const std::vector<int> notes = Voicing(chord);
        for (const Comp& comp : track_.comps) {
            std::size_t arpeggio = 0;
            for (std::size_t s = 0; s < comp.pattern.size(); ++s) {
                const char c = comp.pattern[s];
                const double hold = static_cast<double>(Length(comp.pattern, s)) * step_;
                // A number is drawn for every character, rests and holds included. The result lies
                // between 0.8 and 1 times the layer's velocity.
                const float velocity = comp.velocity * (0.9f + 0.1f * mix.random().Bipolar());
                if (c == 'x') {
                    for (std::size_t n = 0; n < notes.size(); ++n) {
                        // The chord is spread across the stereo field: four notes get -0.25,
                        // -0.125, 0 and 0.125 on top of the layer's pan.
                        const float spread = (static_cast<float>(n) / static_cast<float>(notes.size()) - 0.5f) * 0.5f;
                        // Each note starts 6 ms after the one below it, like a strum, and is
                        // turned down because the notes of the chord add up.
                        mix.Add(comp.instrument, Time(start, s) + 0.006 * static_cast<double>(n), MidiToHz(notes[n]),
                                hold, velocity / 2.2f, comp.pan + spread);
                    }
                }
                if (c == 'a') {
                    // The cycle is one longer than the chord, the extra step being the root an
                    // octave up. A four-note chord struck eight times runs 0 1 2 3 4 0 1 2, and
                    // the next bar starts again from 0.
                    const std::size_t size = notes.size() + 1;
                    const std::size_t index = arpeggio++ % size;
                    const int note = index < notes.size() ? notes[index] : notes[0] + 12;
                    mix.Add(comp.instrument, Time(start, s), MidiToHz(note), hold * 2, velocity, comp.pan);
                }
            }
        }
    }

    void Bass(Mix& mix, double start, const Chord& chord, const Chord& next) {
        const int root = BassNote(chord);
        // This is the chord's second interval, so under a sus4 chord '3' plays the fourth.
        const int third = root + chord.intervals[1];
        const std::map<char, int> notes = {
            {'R', root}, {'F', root + 7}, {'O', root + 12}, {'3', third}, {'A', BassNote(next) - 1}};
        for (std::size_t s = 0; s < track_.bass.size(); ++s) {
            const auto note = notes.find(track_.bass[s]);
            // Holds and rests have no entry in the map and strike nothing; Length has already
            // counted the holds.
            if (note == notes.end()) continue;
            const double hold = static_cast<double>(Length(track_.bass, s)) * step_ * 0.9;
            mix.Add(track_.bassInstrument, Time(start, s), MidiToHz(note->second), hold, 0.75f, 0, 0.1f);
        }
    }

    void Drums(Mix& mix, double start) {
        static const std::map<char, float> kLevels = {{'X', 1.0f}, {'x', 0.75f}, {'o', 0.35f}};
        for (const Drum& drum : track_.drums) {
            for (std::size_t s = 0; s < drum.pattern.size(); ++s) {
                const auto level = kLevels.find(drum.pattern[s]);
                if (level == kLevels.end()) continue;
                const float velocity = level->second * (0.92f + 0.08f * mix.random().Bipolar());
                // The pitch passed is 0, so only voices that ignore it belong among the drums;
                // Pluck, for one, divides by it.
                mix.Add(drum.instrument, Time(start, s), 0, step_, velocity * 0.8f, drum.pan, 0.15f);
            }
        }
    }

    /// The melody: strong sixteenths land on chord notes, the others walk the scale; a bar repeats the notes of every
    /// other bar with the same motif, bent to its own chord.
    void Lead(Mix& mix, double start, int bar, const Chord& chord) {
        const int motif = track_.motifs[static_cast<std::size_t>(bar) % track_.motifs.size()];
        const std::string_view rhythm = track_.leadRhythms[static_cast<std::size_t>(motif) % track_.leadRhythms.size()];
        // The seed comes from the track and the motif, not from the bar, so bars that share a
        // motif draw the same starting note and the same steps, and only their chords make them
        // differ. Drawing from the Mix's source would lose that repeat.
        Random random(track_.seed * 7919u + static_cast<std::uint32_t>(motif) * 104729u + 1u);
        int note = track_.keyRoot + 12 + random.Below(8) - 3;
        for (std::size_t s = 0; s < rhythm.size(); ++s) {
            if (rhythm[s] != 'x') continue;
            // The steps add up to 0, so the walk has no pull up or down, and the doubled 1 and -1
            // make small moves the likeliest. The 9 passed to Below is the length of this list.
            static constexpr int kSteps[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
            note += kSteps[random.Below(9)];
            // The clamp comes before the snap to chord or scale, so the final note can lie a
            // little outside these limits. The next step starts from the snapped note.
            note = std::clamp(note, track_.keyRoot + 5, track_.keyRoot + 24);
            const bool strong = s % 4 == 0;
            note = strong ? Nearest(note, [&](int n) { return InChord(chord, n); })
                          : Nearest(note, [&](int n) { return InScale(track_, n); });
            const double hold = static_cast<double>(Length(rhythm, s)) * step_ * 0.92;
            const float accent = strong ? 1.0f : 0.82f;
            mix.Add(track_.leadInstrument, Time(start, s), MidiToHz(note), hold, track_.leadVelocity * accent, 0.1f,
                    0.4f);
        }
    }

    const Track& track_;
    double step_, bar_, loop_;
};

// The table is built on first use and kept to the end of the program, so the reference that an
// Arranger holds stays valid. In each row the motifs give one entry a bar and the number of chords
// divides the number of bars, so the harmony comes round whole where the loop joins.
const std::vector<Track>& Table() {
    static const std::vector<Track> tracks = {
        {"286_full_dance-with-a-stranger_0162",
         124,
         4,
         0,
         16,
         62,
         true,
         {"Dm9", "G9", "Cmaj7", "A7b9", "Dm9", "Bbmaj7", "Em7b5", "A7b9"},
         {{I::Pluck, "x--x--x---x--x--", 0.8f, -0.3f}},
         I::Bass,
         "R-----F-R-----F-",
         {{I::Rim, "x..x..x...x..x..", 0.4f}, {I::Shaker, "xoxoxoxoxoxoxoxo", 0.3f}, {I::Kick, "x.....x.x.....x.", 0}},
         I::Flute,
         0.55f,
         {"x-----x-x---x---", "x-------x-x-x---", "..x-x---x-------", "x-x-x-x-x-------", "x-----------....",
          "x---x---x-x-x---"},
         {0, 1, 2, 3, 0, 1, 4, 4, 0, 1, 2, 3, 5, 1, 2, 4},
         11,
         0.55},
        {"286_full_lets-moonlight_0165",
         76,
         4,
         0.15,
         8,
         60,
         false,
         {"Fmaj9", "Em7", "Dm9", "Cmaj7", "Fmaj9", "Em7", "Dm7", "G9"},
         {{I::EPiano, "a-a-a-a-a-a-a-a-", 0.45f, -0.2f}, {I::Pad, "x---------------", 0.35f, 0.2f}},
         I::Bass,
         "R-------F-------",
         {{I::Brush, "....x.......x...", 0.2f},
          {I::Kick, "x.......x.......", 0},
          {I::Shaker, "..o...o...o...o.", -0.3f}},
         I::Bell,
         0.45f,
         {"x-----x-x-------", "x---x---x-------", "....x---x---x---", "x---------------"},
         {0, 1, 2, 3, 0, 1, 2, 3},
         23,
         0.75},
        {"286_full_pink-diamond_0144",
         112,
         4,
         0,
         16,
         64,
         false,
         {"Amaj7", "C#m7", "F#m7", "E", "Dmaj7", "C#m7", "Bm7", "E7"},
         {{I::Marimba, "..x...x...x...x.", 0.7f, 0.3f}, {I::EPiano, "x-------x-------", 0.35f, -0.3f}},
         I::Bass,
         "R.R...O.R.R...F.",
         {{I::Kick, "x.....x.x.......", 0}, {I::Snare, "....x.......x...", 0.05f}, {I::Hat, "x.o.x.o.x.o.x.oo", 0.3f}},
         I::Lead,
         0.5f,
         {"x.x.x...x-x.x...", "x-x-x.x.x-------", "..x.x.x.x.x.x---", "x-------x-x-x---"},
         {0, 1, 0, 3, 0, 1, 2, 3, 0, 1, 0, 3, 2, 2, 1, 3},
         37,
         0.5},
        {"286_full_sly-old-fox_0142",
         136,
         4,
         0.6,
         16,
         64,
         true,
         {"Em7", "Em7", "Am7", "Am7", "Em7", "C7", "B7", "Em7"},
         {{I::EPiano, "..x.......x.....", 0.5f, 0.25f}},
         I::Pluck,
         "R---3---F---A---",
         {{I::Hat, "x...x.x.x...x.x.", 0.35f}, {I::Brush, "....o.......o...", -0.1f}, {I::Kick, "o.......o.......", 0}},
         I::Lead,
         0.5f,
         {"x.x.....x.x.x...", "..x.x.x.x-------", "x...x...x.x.x.x.", "x-------..x.x...", "x.x.x.x.x-------"},
         {0, 1, 2, 3, 0, 1, 4, 3, 0, 1, 2, 3, 2, 4, 0, 3},
         53,
         0.45},
        {"286_full_twilight-cafe_0135",
         92,
         4,
         0.3,
         12,
         63,
         false,
         {"Ebmaj7", "Cm7", "Fm7", "Bb7", "Gm7", "C7", "Fm7", "Bb7", "Ebmaj7", "Abmaj7", "Fm7", "Bb9"},
         {{I::EPiano, "x-----x---x-----", 0.55f, -0.2f}, {I::Pad, "x---------------", 0.2f, 0.3f}},
         I::Bass,
         "R---F---O---A---",
         {{I::Brush, "....x.......x...", 0.2f}, {I::Hat, "x...x.x.x...x.x.", 0.35f}, {I::Kick, "x.......o.......", 0}},
         I::Marimba,
         0.6f,
         {"x---x-x-x-------", "..x-x-x-x---x---", "x-------x-x-----", "x---------------"},
         {0, 1, 2, 3, 0, 1, 2, 3, 0, 2, 1, 3},
         71,
         0.6},
        {"331_loop2_curiosity-calling_0016",
         104,
         3,
         0,
         16,
         62,
         false,
         {"Dmaj7", "Bm7", "Gmaj7", "A6", "Dmaj7", "F#m7", "Gmaj7", "Asus4"},
         {{I::Pluck, "a-a-a-a-a-a-", 0.55f, -0.25f}, {I::Pad, "x-----------", 0.3f, 0.25f}},
         I::Bass,
         "R-------F---",
         {{I::Shaker, "o.o.o.o.o.o.", 0.35f}, {I::Kick, "x...........", 0}},
         I::Bell,
         0.5f,
         {"x---x---x---", "x-------x-x-", "..x-x-x-----", "x-----------"},
         {0, 1, 2, 3, 0, 1, 2, 3, 2, 1, 0, 3, 0, 1, 2, 3},
         97,
         0.8},
    };
    return tracks;
}

}  // namespace

std::vector<std::string_view> Tracks::Names() {
    std::vector<std::string_view> names;
    for (const Track& track : Table()) names.push_back(track.name);
    return names;
}

void Tracks::Render(const std::filesystem::path& folder) {
    // Near 100 kbit/s at this rate: no loss that a phone's speaker or a player's ear finds, a tenth of the PCM size.
    constexpr float kQuality = 0.4f;
    for (const Track& track : Table()) {
        Arranger arranger(track);
        Mix mix(arranger.loopSeconds() * 2);
        arranger.Score(mix);
        // The order matters: the reverb needs both passes, so that the first can ring into the
        // second, and the level is set after the crop, so that only the part that is kept is
        // measured. Tails that run past the end of the second pass are lost, but the first pass
        // has left its own at the start of the kept part.
        mix.Reverberate(track.room, 0.7f);
        mix.Crop(arranger.loopSeconds(), arranger.loopSeconds());
        mix.Normalise(-13, -1.5);
        mix.WriteVorbis(folder / (std::string(track.name) + ".ogg"), kQuality);
    }
}

}  // namespace mw::sounds
