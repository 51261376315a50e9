#pragma once

#include <filesystem>

#include "Instrument.h"

namespace mw::sounds {

/// A stereo recording being built: notes are laid in at their times, then a reverb, then the level is set.
class Mix {
public:
    explicit Mix(double seconds);

    /// Lays a note in at `start` seconds; `pan` runs from -1 (left) to 1 (right); `send` is how much reaches the
    /// reverb.
    void Add(Instrument instrument, double start, double hz, double hold, float velocity, float pan = 0,
             float send = 0.3f);
    void AddSamples(const Samples& samples, double start, float gain, float pan, float send);

    /// A room of the given size (0 to 1) mixed in at `wet`.
    void Reverberate(double size, float wet);
    /// Scales so that the loudest 50 ms reaches `loudnessDb` (RMS, dBFS) but no sample passes `peakDb`.
    void Normalise(double loudnessDb, double peakDb);
    /// Keeps only [start, start + seconds).
    void Crop(double start, double seconds);
    /// Writes the recording as Ogg Vorbis at `quality` (-0.1 to 1).
    void WriteVorbis(const std::filesystem::path& file, float quality) const;

    Random& random() { return random_; }
    double seconds() const { return static_cast<double>(left_.size()) / kRate; }

private:
    Samples left_, right_, sendLeft_, sendRight_;
    Random random_{20240611};
};

}  // namespace mw::sounds
