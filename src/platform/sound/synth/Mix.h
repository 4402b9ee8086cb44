#pragma once

#include "platform/sound/Samples.h"
#include "platform/sound/synth/Instrument.h"

#include <vector>

namespace platform::synth {

/// A stretch of silence that notes, drums and noise are added to. Times are seconds; pitches are semitones above
/// middle C.
class Mix {
public:
    /// In a mix that `wraps`, what rings past the end is heard at the start, so that it loops without a seam.
    Mix(float seconds, bool wraps);

    float seconds() const;

    void note(const Instrument& instrument, float start, float length, int pitch, float level = 1);

    /// A drum: a sine wave that falls from one frequency to another as it dies away.
    void thump(float start, float length, float fromHertz, float toHertz, float level = 1);

    /// A burst of noise around a frequency that dies away, as of a cymbal or a snare.
    void hiss(float start, float length, float hertz, float level = 1);

    /// Noise that swells and fades while its frequency glides.
    void sweep(float start, float length, float fromHertz, float toHertz, float level = 1);

    /// Adds one quieter repeat of everything so far, for a sense of room.
    void echo(float delay, float level);

    /// The finished sound with its loudest sample at `peak` (0 to 1).
    Samples finish(float peak) const;

private:
    void add(std::size_t index, float value);
    void noise(float start, float length, float fromHertz, float toHertz, float level, float (*envelope)(float));

    std::vector<float> wave;
    bool wraps;
};

} // namespace platform::synth
