/*
 * Drives one hourglass through its states: glowing and waiting, now and then sheening, turning
 * over, then showing credits or the witch. The win and loss reveals both run playShowEffect to its
 * end before the label appears, so the amount never shows during the turn. The _alreadyChosen flag
 * is set before that wait and keeps the sheen from starting again. The scene references are
 * null-checked, so a missing one just drops its part of the show.
 */
#include "games/oz02/Oz02Hourglass.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Oz02Hourglass, RuxoCoroutineBehaviour);

namespace {

void setActive(const Ref<Animator>& animator, bool active)
{
    if (animator)
        animator->sceneObject()->setActive(active);
}

} // namespace

void Oz02Hourglass::describe(Description<Oz02Hourglass>& type)
{
    type.field("button", &Oz02Hourglass::button)
        .field("label", &Oz02Hourglass::label)
        .field("showEffect", &Oz02Hourglass::showEffect)
        .field("sheenEffect", &Oz02Hourglass::sheenEffect)
        .field("glowEffect", &Oz02Hourglass::glowEffect);
}

void Oz02Hourglass::setup()
{
    if (button)
        button->sceneObject()->setActive(true);
    if (label)
        label->setEnabled(false);
    setActive(sheenEffect, false);
    setActive(showEffect, false);
    setActive(glowEffect, true);
}

Routine Oz02Hourglass::playShowEffect()
{
    Audio::play(CLICK_HOURGLASS);
    CommonSceneObject::setObjectCollidersEnabled(sceneObject(), false);
    setActive(sheenEffect, false);
    setActive(glowEffect, false);
    setActive(showEffect, true);
    if (showEffect) {
        // The speed squeezes the clip into the wanted time: 3.1 / 3.1 plays it at 1, while a
        // wanted time of 1.55 would play it at 2. The wait below uses the same wanted time, so
        // both must change together.
        showEffect->speed = TIME_HOURGLASS_ANIMATION / DESIRED_TIME_HOURGLASS_ANIMATION;
        showEffect->play(showEffect->defaultState);
    }
    co_yield RuxoWaitForSeconds(DESIRED_TIME_HOURGLASS_ANIMATION);
    setActive(showEffect, false);
}

Routine Oz02Hourglass::playPickMeAnimation()
{
    // This is checked at the start only; if the hourglass is picked during the sheen,
    // playShowEffect switches the sheen off itself.
    if (_alreadyChosen)
        co_return;
    setActive(sheenEffect, true);
    co_yield RuxoWaitForSeconds(TIME_PICKME_ANIMATION);
    setActive(sheenEffect, false);
}

Routine Oz02Hourglass::revealWin(int64_t credits)
{
    _alreadyChosen = true;
    if (button)
        button->sceneObject()->setActive(false);
    co_yield StartCoroutine(playShowEffect());
    updateWinLabel(credits);
}

Routine Oz02Hourglass::revealLoss(int64_t credits)
{
    _alreadyChosen = true;
    if (button)
        button->sceneObject()->setActive(false);
    co_yield StartCoroutine(playShowEffect());
    // Unlike after a win, the button comes back, because changeIntoWitch turns its sprite into the
    // witch.
    if (button)
        button->sceneObject()->setActive(true);
    Audio::play(REVEAL_LOSS_1);
    Audio::play(REVEAL_LOSS_2);
    updateWinLabel(credits);
    changeIntoWitch();
}

void Oz02Hourglass::changeIntoWitch()
{
    if (button) {
        button->setSpriteName(BAD_CLICK_SPRITE_NAME);
        button->makePixelPerfect();
    }
    if (label)
        label->transform()->setLocalPosition(LOSS_LABEL_POSITION);
}

void Oz02Hourglass::doDistractor(bool isWitch, int64_t credits, bool withSound)
{
    if (isWitch)
        changeIntoWitch();
    updateWinLabel(credits);
    // Greying comes last, after the witch sprite and the label are in place.
    EndReveal::greyOut(label);
    EndReveal::greyOut(button);
    if (withSound)
        Audio::play(REVEAL_OTHERS);
}

void Oz02Hourglass::updateWinLabel(int64_t credits)
{
    if (!label)
        return;
    label->setEnabled(true);
    label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
}

void Oz02Hourglass::setGlowActive(bool active)
{
    setActive(glowEffect, active);
}

} // namespace casino
