#pragma once

#include "platform/scene/Component.h"

namespace platform {

class SoundClip;

/// Plays one clip at a time. Its play position follows the platform's real-time clock, not the sound card, so it
/// behaves the same where there is none.
class SoundSource : public Component {
public:
    static void describe(Description<SoundSource>& type);

    /// Starts the clip from its beginning, after a delay in seconds.
    void play(float delay = 0);
    void stop();

    /// True from play(), through the delay, to the end of the clip.
    bool isPlaying() const;
    /// The play position in seconds.
    float time() const;

    /// The rate of play, which is 1 for the clip as it is. A negative pitch plays forwards all the same.
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);

    bool loop() const { return m_loop; }
    void setLoop(bool loop);

    /// `volume` after muting and the distance from the listener.
    float audibleVolume() const;

    Shared<SoundClip> clip;
    float volume = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    /// How far distance counts: 0 not at all, 1 fully.
    float spatialBlend = 0;
    /// The sound fades linearly from full at the one distance to nothing at the other.
    float minDistance = 0;
    float maxDistance = 500;
    bool mute = false;

protected:
    void onDisable() override;

private:
    friend class Sounds;

    bool isDelayed() const;
    double secondsPlayed() const;
    /// Called before a change to how the position runs on.
    void markPosition();

    float m_pitch = 1;
    bool m_loop = false;
    /// Tells this play from every other; 0 while stopped.
    int playNumber = 0;
    /// The position was `positionAtMark` at the real time `mark`, and runs on from there.
    double mark = 0;
    double positionAtMark = 0;
};

} // namespace platform
