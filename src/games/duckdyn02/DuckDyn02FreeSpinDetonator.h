#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class ClipPlayer;
class Material;
class Renderer;
class Sprite;
} // namespace platform

namespace casino {

/// One detonator of the dynamite pick: its plunger is pushed and its fuse burns when it is picked, or it shows a
/// greyed symbol that the player could have had.
class DuckDyn02FreeSpinDetonator : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DuckDyn02FreeSpinDetonator>& type);

    static constexpr float REVEAL_GROW_TIME = 0.3f;
    static constexpr float FUSE_ANIM_LENGTH = 1.166f;
    static constexpr const char* FUSE_LIT_ANIM = "fuse_lit";
    static constexpr const char* DETONATOR_SOUND = "PickADetonatorRevealSymbol";

    bool isRevealed() const { return _isRevealed; }

    Routine playDetonatorAnimations();
    Routine playPickAnimation();
    Routine playRevealAnimation(Shared<Material> material);
    void grayOut();

    Ref<ClipPlayer> plungerAnim;
    Ref<Animator> fuseAnim;
    Ref<ClipPlayer> pickMeAnim;
    Ref<Renderer> revealRenderer;
    Ref<Sprite> detonatorSprite;
    Ref<Sprite> plungerSprite;

private:
    bool _isRevealed = false;
};

} // namespace casino
