#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/SlotModule.h"

#include <optional>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Livens a machine up between spins: every few seconds, at random, its effect plays its ambient state, with a sound
/// if it has one. It runs on its own clock, whatever the reels are doing.
class AmbientEffectModule : public SlotModule {
public:
    static void describe(Description<AmbientEffectModule>& type);

    /// One play of the effect; the next is a random wait after this one ends.
    virtual Routine animationCallback();

protected:
    void onCreate() override;
    void update() override;

    /// The sound plays once at a time, however often the effect comes back.
    void playSoundUnlessPlaying() const;

    Ref<Animator> ambientEffect;
    float minInterval = 1.5f;
    float maxInterval = 4;
    std::string AMBIENT_SOUND;
    std::string AMBIENT_ANIMATION_NAME = "ambient";
    std::optional<CoroutineRepeater> ambientAnimationController;
};

} // namespace casino
