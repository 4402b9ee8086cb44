/*
 * Shows a single envelope's amount and animates the sheen that invites the player to pick it. The
 * sheen is a pair of tweens that report back through two callbacks, one for each new alpha and one
 * for completion, while a routine waits on a shared flag. An envelope the player left is first
 * stripped of its animation and greyed, and then given its amount through the same reveal as a
 * picked one.
 */
#include "games/com01/EnvelopePackage.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(EnvelopePackage, RuxoCoroutineBehaviour);

namespace {

constexpr float SHEEN_PEAK = 0.6f;
constexpr float SHEEN_HALF_TIME = 0.75f;
constexpr int REVEALED_DEPTH = 2;

} // namespace

void EnvelopePackage::describe(Description<EnvelopePackage>& type)
{
    type.field("winAmount", &EnvelopePackage::winAmount)
        .field("endLabel", &EnvelopePackage::endLabel)
        .field("raiseLabel", &EnvelopePackage::raiseLabel)
        .field("envelopeSprite", &EnvelopePackage::envelopeSprite)
        .field("shineEffect", &EnvelopePackage::shineEffect)
        .field("effectCorrector", &EnvelopePackage::effectCorrector)
        .method("onUpdateOfSheen", &EnvelopePackage::onUpdateOfSheen)
        .method("pickMeAnimComplete", &EnvelopePackage::pickMeAnimComplete);
}

void EnvelopePackage::revealWinAmount(int64_t valueToReveal)
{
    if (shineEffect)
        shineEffect->sceneObject()->setActive(false);
    // The envelopes hold credits of the smallest bet; each shows what it pays at the player's.
    winAmount->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(valueToReveal), true));
    winAmount->sceneObject()->setActive(true);
    StartCoroutine(waitUntilApex());
}

// Raises the label's depth as soon as the routine starts, then lets one frame pass.
Routine EnvelopePackage::waitUntilApex()
{
    winAmount->depth = REVEALED_DEPTH;
    co_yield nextFrame;
}

// The clip player is removed first so that it no longer drives the label; the label is then put at
// its parent's origin. Call this before revealing the amount of an unpicked envelope.
void EnvelopePackage::stripAnimation()
{
    if (const Ref<ClipPlayer> clip = winAmount->component<ClipPlayer>())
        destroy(clip);
    EndReveal::greyOut(winAmount);
    winAmount->depth = REVEALED_DEPTH;
    winAmount->transform()->setLocalPosition(Vec3());
}

// Fades from 0 up to 0.6 and back, 0.75 seconds each way, so a full cue takes about 1.5 seconds.
Routine EnvelopePackage::playPickMeAnimation()
{
    co_yield StartCoroutine(tweenSheen(0, SHEEN_PEAK));
    co_yield StartCoroutine(tweenSheen(SHEEN_PEAK, 0));
}

Routine EnvelopePackage::tweenSheen(float from, float to)
{
    // Raised before the tween is created, since its completion callback is what lowers the flag
    // and ends the wait below.
    isPlayingPickMeAnim = true;
    Tween::value(sceneObject(), from, to, {this, &EnvelopePackage::onUpdateOfSheen},
        {.time = SHEEN_HALF_TIME, .onComplete = {this, &EnvelopePackage::pickMeAnimComplete}});
    while (isPlayingPickMeAnim)
        co_yield nextFrame;
}

void EnvelopePackage::onUpdateOfSheen(float newAlpha)
{
    // While the sheen is disabled the alpha is forced to 0, but the tween runs on, so the waiting
    // routine still finishes.
    if (shineEffect)
        shineEffect->setAlpha(enablingSheen ? newAlpha : 0);
}

} // namespace casino
