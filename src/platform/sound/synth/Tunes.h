#pragma once

namespace platform::synth {

class Mix;
class Variation;

/// Fills the mix with eight bars for playing to: a melody over drums, bass and off-beat chords.
void composeLivelyTune(Mix& mix, Variation& variation);

/// Fills the mix with eight bars for waiting to: a sparse melody over held and broken chords.
void composeCalmTune(Mix& mix, Variation& variation);

} // namespace platform::synth
