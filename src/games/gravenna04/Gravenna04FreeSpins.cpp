/*
 * Runs a pick stage ahead of the free spins in which the result is already fixed by the bonus
 * name; the pick decides only which potion shows it. setupStage works out the major's index and
 * opens the stage, knockerClickedCoroutine plays the result on the chosen potion, revealOthers
 * greys the rest, and the second stage follows. pickIndex guards this order: while it is -1
 * potions may be teased and clicked, and setting it ends both.
 */
#include "games/gravenna04/Gravenna04FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gravenna04FreeSpins, PickMajorFreeSpins);

void Gravenna04FreeSpins::describe(Description<Gravenna04FreeSpins>& type)
{
    type.field("pickAnimators", &Gravenna04FreeSpins::pickAnimators)
        .field("bannerAnimator", &Gravenna04FreeSpins::bannerAnimator);
}

Gravenna04FreeSpins::Gravenna04FreeSpins()
    : PICK_ANIM_NAMES{"reveal1", "reveal2", "reveal3", "reveal4"}
    , UNPICKED_ANIM_NAMES{"reveal1_gray", "reveal2_gray", "reveal3_gray", "reveal4_gray"}
    , BANNER_ANIM_NAMES{"banner1", "banner2", "banner3", "banner4"}
{
}

void Gravenna04FreeSpins::setupStage()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    manager->wings->forceShowFreeSpinWings(showWingsInForeground, 1);
    if (buttonSelections.empty()) {
        // Keeps the order of pickAnimators, nulls included, because a click uses the button's
        // place in this list as the potion's place in the other.
        for (const Ref<Animator>& potion : pickAnimators)
            buttonSelections.push_back(potion ? potion->sceneObject() : nullptr);
    }

    revealSpriteIndex = majorIndexOfBonusName(manager->bonusGameName);
    if (revealSpriteIndex >= 0) {
        // The index counts from 0 and the labels from 1, so index 2 plays label 3.
        if (bannerAnimator)
            bannerAnimator->play(formatText("label {0}", revealSpriteIndex + 1));
    } else {
        logError("There was an unexpected format for the name of the gravenna04 Free Spins game, don't know what "
                 "symbol to reveal for "
            + manager->summaryScreenGameName);
    }

    openPickOrSkip(PICKING_INTRO_VO_NAME, PICKING_BG_MUSIC_NAME);
}

Routine Gravenna04FreeSpins::pickMeCallback()
{
    if (pickIndex != -1 || pickAnimators.empty())
        co_return;
    // If the draw hits an empty place, this round passes without a tease.
    const Ref<Animator> potion = pickAnimators[Random::range(0, pickAnimators.count())];
    if (!potion)
        co_return;
    Audio::play(PICK_ME_SOUND_NAME);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(potion, PICK_ME_ANIM_NAME, 0, 0));
}

Routine Gravenna04FreeSpins::knockerClickedCoroutine(Ref<SceneObject> button)
{
    const int position = buttonSelections.indexOf(button);
    // One pick only, and only of a potion of the row.
    if (pickIndex != -1 || position < 0 || position >= pickAnimators.count() || !pickAnimators[position])
        co_return;
    // Taken before the first wait, so a second click during the reveal finds the pick already
    // made.
    pickIndex = position;
    const Ref<Animator> picked = pickAnimators[pickIndex];
    picked->play(PICK_ANIM_NAMES[revealSpriteIndex]);
    Audio::play(PICK_SOUND_NAME);
    co_yield StartCoroutine(CommonAnimation::waitForAnimDur(picked));
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);

    co_yield StartCoroutine(revealOthers());

    if (bannerAnimator) {
        bannerAnimator->sceneObject()->setActive(true);
        bannerAnimator->play(BANNER_ANIM_NAMES[revealSpriteIndex]);
    }
    co_yield StartCoroutine(transitionIntoStage2());
}

Routine Gravenna04FreeSpins::revealOthers()
{
    int grey = 0;
    for (int position = 0; position < pickAnimators.count(); ++position) {
        if (position == pickIndex)
            continue;
        // Steps over the major that was won, so it is not shown again in grey. With index 1 won on
        // the first of four potions, the others play reveal1_gray, reveal3_gray and reveal4_gray.
        if (grey == revealSpriteIndex)
            ++grey;
        if (grey < UNPICKED_ANIM_NAMES.count() && pickAnimators[position])
            pickAnimators[position]->play(UNPICKED_ANIM_NAMES[grey]);
        // An empty place, or one past the last grey name, still gets its sound and pause, which
        // keeps the rhythm even.
        Audio::play(UNPICKED_SOUND_NAME);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
        ++grey;
    }
}

} // namespace casino
