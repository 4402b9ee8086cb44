#pragma once

#include "slots/modules/sliding/BasicSlidingGameModule.h"

namespace platform {
class ClipPlayer;
} // namespace platform

namespace casino {

/// Slides the front reels on a system of pulleys: the pulleys between the reels and those on the frame turn the way
/// that the reels go, and stand still when they have arrived.
class Calvenne01SlidingGameModule : public BasicSlidingGameModule {
public:
    enum class SlideDirection { STILL = 0, RIGHT = 1, LEFT = 2 };

    static void describe(Description<Calvenne01SlidingGameModule>& type);

    Calvenne01SlidingGameModule() { TIME_TO_SLIDE_FOREGROUND = 1; }

    static inline const std::string PULLEY_STILL = "calvenne01_Reel_pulleySystem_Still";
    static inline const std::string PULLEY_RIGHT = "calvenne01_Reel_pulleySystem_Right";
    static inline const std::string PULLEY_LEFT = "calvenne01_Reel_pulleySystem_Left";
    static inline const std::string FRAME_PULLEY_STILL = "FramePulleys_Still";
    static inline const std::string FRAME_PULLEY_RIGHT = "FramePulleys_Right";
    static inline const std::string FRAME_PULLEY_LEFT = "FramePulleys_Left";

protected:
    void onSlidingLeft() override;
    void onSlidingRight() override;
    void onSlidingStopped() override;

    static void slidePulleys(
        const List<Ref<ClipPlayer>>& framePulleys, const Ref<Animator>& pulleys, SlideDirection direction);

    Ref<Animator> pulleyAnimator;
    List<Ref<ClipPlayer>> framePulleyAnimators;
};

} // namespace casino
