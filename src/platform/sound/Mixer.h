#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace platform {

/// Adds up to `voices` mono clips into one stereo stream at the output's rate. The game's thread changes what plays
/// once a frame through `Changes`; the output's thread calls `mix`, which takes the same lock for as long as one block
/// of output takes to add up and never allocates. The samples a voice plays belong to the caller, who keeps them for as
/// long as `Changes::reads` says a voice reads them: a voice ended through `Changes` still fades out over the next
/// block.
class Mixer {
public:
    static constexpr int voices = 64;
    /// The most that the mix reaches, a decibel under full scale: louder sums are turned down as they come, over a
    /// millisecond and a half, and come back up over a fifth of a second.
    static constexpr float ceiling = 0.89f;

    struct Clip {
        const int16_t* samples = nullptr;
        size_t length = 0;
        /// Samples to the second.
        int rate = 0;
    };

    struct Settings {
        float gain = 1;
        float pitch = 1;
        /// From -1 (left) to 1 (right); the loudness is the same at every place between.
        float pan = 0;
        bool loop = false;
    };

    /// What the game's thread may do to the mixer while it holds this.
    class Changes {
    public:
        /// False, and nothing starts, when every voice is taken. `from` is a place in the clip, in seconds.
        bool start(int id, const Clip& clip, float from, const Settings& settings);
        void adjust(int id, const Settings& settings);
        void end(int id);
        /// Whether the voice of this id is still playing: one that is not looped ends with its clip.
        bool isSounding(int id) const;
        int sounding() const;
        /// Whether a voice, playing or fading out, reads these samples: they must stay until the next block is mixed.
        bool reads(const int16_t* samples) const;

    private:
        friend class Mixer;
        explicit Changes(Mixer& mixer);
        Mixer& mixer;
        std::lock_guard<std::mutex> guard;
    };

    explicit Mixer(int outputRate);

    Changes change() { return Changes(*this); }

    /// Writes `frames` frames of interleaved left and right samples.
    void mix(float* stereo, int frames);

    int outputRate() const { return rate; }

private:
    struct Voice {
        /// 0 for a free voice.
        int id = 0;
        Clip clip;
        /// In the clip's samples.
        double position = 0;
        double step = 1;
        /// What each side is heard at now, and what it goes to over the next block, so that a change of gain or
        /// place is a slope rather than a step.
        float left = 0;
        float right = 0;
        float toLeft = 0;
        float toRight = 0;
        bool loop = false;
    };

    Voice* find(int id);
    void set(Voice& voice, const Settings& settings) const;
    /// Adds the voice into the block; false once its clip has ended.
    static bool add(Voice& voice, float* stereo, int frames);
    void limitPeaks(float* stereo, int frames);

    int rate;
    std::mutex lock;
    std::array<Voice, voices> table{};
    /// Voices that the game has ended, falling to silence over one block rather than stopping dead, which clicks.
    /// They no longer hold a place in the table; where more end at once than these hold, the rest stop at once.
    std::array<Voice, 16> fading{};
    /// The longest look-ahead that `held` has room for, in frames: some 10 ms at 48,000 frames a second.
    static constexpr int mostLookAhead = 511;
    /// The limiter's least gain that the frames ahead need, as it stands now.
    float limit = 1;
    /// The share of the way back to full gain that the limit comes at each frame.
    float release;
    /// How far ahead the limiter looks, in frames.
    int lookAhead;
    /// What the last `lookAhead + 1` frames held, and their sum, whose average is the gain heard.
    std::array<float, mostLookAhead + 1> held{};
    int heldAt = 0;
    double heldSum;
};

} // namespace platform
