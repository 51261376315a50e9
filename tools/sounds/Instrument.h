#pragma once

#include "Signal.h"

namespace mw::sounds {

/// The voices of the synthesiser. Pitched ones take a frequency; the drums ignore it.
enum class Instrument {
    EPiano,   // two-operator FM, a soft tine
    Bell,     // FM with an inharmonic ratio, long ring
    Marimba,  // decaying sine partials
    Pluck,    // plucked string (a delay line fed with noise)
    Pad,      // detuned saws, slow attack, filtered
    Bass,     // round sine bass
    Lead,     // triangle with delayed vibrato
    Flute,    // sine with breath
    Brass,    // filtered saw whose filter opens with the attack
    Kick,
    Snare,
    Hat,
    Shaker,
    Rim,
    Brush,
    Jingle,  // a shake of small bells
};

/// One note: `seconds` is how long it is held; the result also holds its release. Velocity is 0 to 1.
Samples Play(Instrument instrument, double hz, double seconds, float velocity, Random& random);

/// Equal temperament, A4 = 440 Hz at MIDI note 69.
double MidiToHz(double note);

}  // namespace mw::sounds
