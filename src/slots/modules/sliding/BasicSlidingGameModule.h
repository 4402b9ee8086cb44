#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
class Particles;
} // namespace platform

namespace casino {

/// Slides the front reels of a sliding machine across to the columns that they cover this spin, once the reels are
/// told to stop, and plays the slide and lock effects. Subclasses hear which way the slide went.
class BasicSlidingGameModule : public SlotModule {
public:
    enum class SlideDirection { STOPPED = 0, RIGHT = 1, LEFT = 2 };

    static void describe(Description<BasicSlidingGameModule>& type);

    bool slidesFrontReelsIntoPlace() override { return true; }
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnReelsSlidingCallback() override { return true; }
    Routine executeOnReelsSlidingCallback() override;

    static inline const std::string FOREGROUND_SLIDE_SOUND_KEY = "sliding_reels_slide";
    static inline const std::string FOREGROUND_SLIDE_VO_SOUND_KEY = "sliding_reels_VO";
    static inline const std::string FOREGROUND_LOCK_SOUND_KEY = "sliding_reels_lock";
    /// A front reel nearer its column than this stays where it is.
    static constexpr float SLIDE_TOLERANCE = 0.1f;

protected:
    virtual void onSlidingLeft();
    virtual void onSlidingRight();
    virtual void onSlidingStopped();

    void slide(SlideDirection direction);

    Ref<Particles> slideStoppedFlourish;
    Ref<Animator> slideStoppedAnimator;
    List<Ref<Animator>> slideStoppedAnimators;
    std::string SLIDE_LEFT_ANIMATION_NAME;
    std::string SLIDE_RIGHT_ANIMATION_NAME;
    std::string SLIDE_STOPPED_ANIMATION_NAME;
    float TIME_TO_SLIDE_FOREGROUND = 1;
};

} // namespace casino
