#pragma once

#include "platform/animation/AnimationClip.h"

namespace platform {

/// How far one clip has played.
class ClipState {
public:
    explicit ClipState(Shared<const AnimationClip> clip);

    const Shared<const AnimationClip>& clip() const { return m_clip; }
    const std::string& name() const { return m_clip->name; }
    bool isName(const std::string& name) const { return m_clip->name == name; }
    float length() const { return m_clip->length; }

    /// The time in lengths of the clip. It goes on growing while the clip loops or holds its last frame.
    float normalizedTime() const { return time / length(); }
    void setNormalizedTime(float lengths) { time = lengths * length(); }

    /// The frame to show, as a fraction of the clip.
    float fraction() const;
    bool repeats() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    /// Whether a clip that does not repeat has reached its end, or its start when it plays backwards.
    bool hasPlayedThrough() const;

    /// Moves the time on, and gives the events that it passed going forwards.
    List<AnimationEvent> advance(float seconds);

    float time = 0;
    float speed = 1;
    WrapMode wrapMode;
    /// Whether a clip player is playing it.
    bool enabled = false;

private:
    Shared<const AnimationClip> m_clip;
};

} // namespace platform
