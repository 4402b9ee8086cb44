/*
 * Plays the animations of one pickable detonator and remembers whether it has been revealed. A
 * picked one goes through playDetonatorAnimations, and one shown afterwards through
 * playRevealAnimation; both set the flag that isRevealed reports. The parts are optional template
 * fields, so a missing one skips its own effect.
 */
#include "games/duckdyn02/DuckDyn02FreeSpinDetonator.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(DuckDyn02FreeSpinDetonator, RuxoCoroutineBehaviour);

namespace {

const Color greyedOut{0.5f, 0.5f, 0.5f, 1};
const Vec3 revealedScale{250, 250, 0};

} // namespace

void DuckDyn02FreeSpinDetonator::describe(Description<DuckDyn02FreeSpinDetonator>& type)
{
    type.field("plungerAnim", &DuckDyn02FreeSpinDetonator::plungerAnim)
        .field("fuseAnim", &DuckDyn02FreeSpinDetonator::fuseAnim)
        .field("pickMeAnim", &DuckDyn02FreeSpinDetonator::pickMeAnim)
        .field("revealRenderer", &DuckDyn02FreeSpinDetonator::revealRenderer)
        .field("detonatorSprite", &DuckDyn02FreeSpinDetonator::detonatorSprite)
        .field("plungerSprite", &DuckDyn02FreeSpinDetonator::plungerSprite);
}

Routine DuckDyn02FreeSpinDetonator::playDetonatorAnimations()
{
    if (pickMeAnim)
        pickMeAnim->stop();
    // Set before the first yield, so isRevealed is already true while the plunger is still moving.
    _isRevealed = true;
    Audio::play(DETONATOR_SOUND);
    if (plungerAnim) {
        plungerAnim->play();
        // The reference is tested again after every frame, since the clip player may be destroyed
        // while the routine is paused.
        while (plungerAnim && plungerAnim->isPlaying())
            co_yield nextFrame;
    }
    if (fuseAnim)
        fuseAnim->play(FUSE_LIT_ANIM);
    // The wait runs for its full 1.166 s even without a fuse animator, which keeps the length the
    // same for whoever waits on this routine.
    co_yield RuxoWaitForSeconds(FUSE_ANIM_LENGTH);
    if (fuseAnim)
        fuseAnim->sceneObject()->setActive(false);
}

Routine DuckDyn02FreeSpinDetonator::playPickAnimation()
{
    if (!pickMeAnim)
        co_return;
    pickMeAnim->play();
    while (pickMeAnim && pickMeAnim->isPlaying())
        co_yield nextFrame;
}

Routine DuckDyn02FreeSpinDetonator::playRevealAnimation(Shared<Material> material)
{
    _isRevealed = true;
    if (!revealRenderer)
        co_return;
    // The material goes on before the tint, because the colour is set on whatever material the
    // renderer holds at that moment.
    revealRenderer->setMaterial(material);
    revealRenderer->material()->setColor(greyedOut);
    const Ref<Tween> grow = Tween::scaleTo(
        revealRenderer->sceneObject(), revealedScale, {.time = REVEAL_GROW_TIME, .ease = Ease::InCubic, .local = true});
    while (grow && !grow->hasEnded())
        co_yield nextFrame;
}

// Dims the two sprites without touching the revealed flag, so a greyed detonator can still report
// that it is unrevealed.
void DuckDyn02FreeSpinDetonator::grayOut()
{
    if (detonatorSprite)
        detonatorSprite->setColor(greyedOut);
    if (plungerSprite)
        plungerSprite->setColor(greyedOut);
}

} // namespace casino
