#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

/// One shell of the shotgun's row, labelled with the factor that it adds to the zombie it is fired at.
class ZombieHuntShotgunShell : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ZombieHuntShotgunShell>& type);

    Ref<Animator> baseAnim;
    Ref<Animator> highlightAnim;
    Ref<Animator> explosionAnim;
    Ref<Label> label;
    bool fired = false;
};

} // namespace casino
