#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

/// One zombie of the hunt: its body, which the player shoots, the caption it moans with, and what it held.
class ZombieHuntZombie : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ZombieHuntZombie>& type);

    Ref<Animator> captionAnim;
    Ref<SceneObject> visuals;
    Ref<SceneObject> effectAnchor;
    Ref<SceneObject> gameOverTexture;
    Ref<Label> scoreLabel;
};

} // namespace casino
