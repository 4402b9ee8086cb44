#pragma once

#include "platform/animation/Animated.h"

namespace platform {

/// Plays named clips, one at a time, with no states to go on to: a clip that is over simply stops playing.
class ClipPlayer : public Animated {
public:
    static void describe(Description<ClipPlayer>& type);

    /// Plays on from the clip's `time`, and stops the others. False when there is no such clip.
    bool play(const std::string& name);
    bool play() { return play(defaultClipName()); }
    bool crossFade(const std::string& name, float seconds = 0.3f);

    /// Stopping rewinds, but leaves the objects as they are.
    void stop();
    void stop(const std::string& name);
    void rewind();

    /// Shows the pose of the enabled clips at their present time.
    void sample();

    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;

    /// The time, speed and wrap mode of a clip, to read or to change; none when there is no such clip.
    Shared<ClipState> state(const std::string& name);
    /// Those of every described clip, the default clip, and every fallback clip that was asked for.
    List<Shared<ClipState>> states();

    /// The default clip: `defaultClip`, else the first that is described, else a fallback clip.
    Shared<const AnimationClip> clip() const { return clipNamed(defaultClipName()); }
    Shared<const AnimationClip> clip(const std::string& name) const { return clipNamed(name); }

    std::string defaultClip;
    /// Plays the default clip whenever the component is enabled.
    bool playAutomatically = false;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    static void halt(ClipState& state);

    std::string defaultClipName() const;
    List<Shared<ClipState>> playingStates() const;

    List<Shared<ClipState>> knownStates;
};

} // namespace platform
