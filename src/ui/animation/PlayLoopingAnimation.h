#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ClipPlayer;
} // namespace platform

namespace casino {

/// Plays a clip while the pointer rests on its object, and freezes it when the pointer leaves.
class PlayLoopingAnimation : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PlayLoopingAnimation>& type);

    void OnHover(bool isOver);

private:
    Ref<ClipPlayer> targetAnimation;
};

} // namespace casino
