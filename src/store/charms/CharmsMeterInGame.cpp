/*
 * Keeps the in-game charm bar in step with the player's charm charge. The stored value goes
 * through a square root to a display percent, then to a bar fill, and setFill applies that fill
 * together with matching bubbles. updateCharmMeter chooses between a rising tween, an immediate
 * reset and, in delayed redemption, an animation whose reset event sets the bar. A tap opens the
 * inbox's charms tab or the charm notice, depending on whether the player has a charm.
 */
#include "store/charms/CharmsMeterInGame.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "features/inbox/InboxDialog.h"
#include "lobby/overlay/Overlay.h"
#include "platform/animation/Animator.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Particles.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmMOTDDialog.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(CharmsMeterInGame, RuxoCoroutineBehaviour);

void CharmsMeterInGame::describe(Description<CharmsMeterInGame>& type)
{
    type.field("meter", &CharmsMeterInGame::meter)
        .field("buttonCollider", &CharmsMeterInGame::buttonCollider)
        .field("tooltip", &CharmsMeterInGame::tooltip)
        .field("aspectRatioSizer", &CharmsMeterInGame::aspectRatioSizer)
        .field("backgoundImage", &CharmsMeterInGame::backgoundImage)
        .field("bubbles", &CharmsMeterInGame::bubbles)
        .field("explosionParticle", &CharmsMeterInGame::explosionParticle)
        .field("charmMeterAnimator", &CharmsMeterInGame::charmMeterAnimator)
        .method("meterClicked", &CharmsMeterInGame::meterClicked)
        .method("showExplosionEffect", &CharmsMeterInGame::showExplosionEffect)
        .method("resetGotCharmAnimation", &CharmsMeterInGame::resetGotCharmAnimation);
}

void CharmsMeterInGame::onCreate()
{
    if (!Charm::isClientEnabled) {
        setEnabled(false);
        return;
    }
    current = Held<CharmsMeterInGame>(this);
    // The starting values are kept because setFill overwrites the particle fields; scaling those
    // in place would compound with each call.
    if (bubbles) {
        fullBubbleLifetime = bubbles->startLifetime;
        defaultBubbleSize = bubbles->startSize;
    }
    StartCoroutine(fillOnNextFrame());
}

void CharmsMeterInGame::onDestroy()
{
    // Another meter may have taken over as the current one already, and its registration must
    // survive.
    if (current.get() == this)
        current = nullptr;
}

Routine CharmsMeterInGame::fillOnNextFrame()
{
    co_yield nullptr;
    setFill(getTargetCharmBarFill());
}

float CharmsMeterInGame::getDisplayPercent()
{
    // The square root makes early progress look larger: a stored 1 shows as 10, 25 as 50, and 100
    // as 100.
    return std::sqrt(SlotsPlayer::instance()->charmMeterPercent * 100);
}

float CharmsMeterInGame::getTargetCharmBarFill()
{
    // Only the upper part of the bar's range is used: 0 percent gives 1 - VISUAL_FILL_RANGE, 50
    // lies halfway from there to 1, and 100 gives a full bar.
    return (1 - VISUAL_FILL_RANGE) + getDisplayPercent() * VISUAL_FILL_RANGE * 0.01f;
}

void CharmsMeterInGame::updateCharmMeter(bool isResettingAfterWin)
{
    if (!SlotsPlayer::instance() || !meter)
        return;
    // An earlier tween left running would go on writing its own fills over the new one.
    Tween::stop(meter->sceneObject());
    const float target = getTargetCharmBarFill();
    if (isResettingAfterWin) {
        if (!Charm::isDelayedRedemption())
            return setFill(target);
        // The animation's own reset event moves the bar once the charm has flown to the inbox.
        Charm::winDataNewFeature = Charm::winData;
        Charm::winData = nullptr;
        runGotCharmAnimation();
        return;
    }
    // The bar only ever rises here; a reset after a win is what takes it down.
    const float fill = meter->fillAmount();
    if (target <= fill)
        return;
    // The time follows the distance, so the bar moves at a constant speed: a rise of 0.25 takes a
    // quarter of SECONDS_PER_FILL.
    Tween::value(meter->sceneObject(), fill, target, Delegate<void(float)>{this, &CharmsMeterInGame::setFill},
        {.time = std::fabs(fill - target) * SECONDS_PER_FILL, .ease = Ease::Linear});
}

void CharmsMeterInGame::setFill(float fill)
{
    if (meter)
        meter->setFillAmount(fill);
    if (!bubbles)
        return;
    const float sizerScale = aspectRatioSizer ? aspectRatioSizer->localScale().x : 1.0f;
    const bool hasProgress = SlotsPlayer::instance()->charmMeterPercent != 0;
    bubbles->emissionEnabled = hasProgress;
    // With a stored charge of 25 the bubbles get half their full lifetime, times the sizer's
    // scale. At zero the lifetime is left alone, since emission is off.
    if (hasProgress)
        bubbles->startLifetime = sizerScale * fullBubbleLifetime * getDisplayPercent() * 0.01f;
    bubbles->startSize = sizerScale * defaultBubbleSize;
}

void CharmsMeterInGame::runGotCharmAnimation()
{
    if (charmMeterAnimator)
        charmMeterAnimator->setBool("gotTheCharmEffect", true);
}

void CharmsMeterInGame::resetGotCharmAnimation()
{
    if (charmMeterAnimator)
        charmMeterAnimator->setBool("gotTheCharmEffect", false);
    setFill(getTargetCharmBarFill());
}

void CharmsMeterInGame::showExplosionEffect()
{
    if (!explosionParticle || !aspectRatioSizer)
        return;
    const Ref<SceneObject> explosion = instantiate(explosionParticle, aspectRatioSizer);
    explosion->setActive(true);
    const Vec3 background = backgoundImage ? backgoundImage->localScale() : Vec3{1, 1, 1};
    explosion->transform()->setLocalPosition({background.x * TRAIL_PARTICLE_POSITION.x,
        background.y * TRAIL_PARTICLE_POSITION.y, TRAIL_PARTICLE_POSITION.z});
}

void CharmsMeterInGame::meterClicked()
{
    // The first-time tooltip is up, and the shroud takes the tap.
    if (const auto overlay = Overlay::instance(); overlay && overlay->shroud && overlay->shroud->isActive())
        return;
    // Turned off before a dialog opens, so that a second tap does not open another; it stays off
    // until setButtonEnabled is called with true.
    setButtonEnabled(false);
    if (Charm::activeCharm() || Charm::doesPlayerHaveCharm())
        InboxDialog::showDialog(InboxDialog::Tab::CHARMS);
    else
        CharmMOTDDialog::showDialog("");
}

void CharmsMeterInGame::setButtonEnabled(bool isEnabled)
{
    if (buttonCollider)
        buttonCollider->setEnabled(isEnabled);
}

} // namespace casino
