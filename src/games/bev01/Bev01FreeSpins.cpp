/*
 * Plays the knocker pick that opens the free spins. The bonus name decides the major before the
 * player touches anything, and the pick only animates the way to it. Setup takes the winning
 * sprite out of revealSprites, so what remains is what the other knockers may show. The picked
 * knocker leaves buttonSelections in the same way, and the count left there tells showReveals how
 * many reveals to wait for.
 */
#include "games/bev01/Bev01FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(Bev01FreeSpins, PickMajorFreeSpins);

void Bev01FreeSpins::describe(Description<Bev01FreeSpins>& type)
{
    type.field("finalSpitePositions", &Bev01FreeSpins::finalSpitePositions)
        .field("doorObject", &Bev01FreeSpins::doorObject)
        .field("bigSymbol", &Bev01FreeSpins::bigSymbol)
        .field("leftDoorKnockerSpot", &Bev01FreeSpins::leftDoorKnockerSpot)
        .field("rightDoorKnockerSpot", &Bev01FreeSpins::rightDoorKnockerSpot);
}

void Bev01FreeSpins::gameEnded()
{
    // The voice is scheduled with its delay before the base class ends the game.
    Audio::playWithDelay(SUMMARY_VO, SUMMARY_VO_DELAY);
    PickMajorFreeSpins::gameEnded();
}

// Turns the bonus name into a major index, and that index into both the reveal sound and the stage
// type. A name that gives no index is logged and leaves REVEAL_SOUND as it was; a stage type of
// NONE skips the pick altogether.
void Bev01FreeSpins::setupStage()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // Ordered by major index, M1 to M4, which isn't the order of the reveal sprites: M2 is at
    // index 1 here but at index 2 among the sprites.
    const char* revealSounds[] = {REVEAL_M1_SOUND, REVEAL_M2_SOUND, REVEAL_M3_SOUND, REVEAL_M4_SOUND};
    const int major = majorIndexOfBonusName(manager->bonusGameName);
    stageType = stageTypeOfMajorIndex(major);
    if (major >= 0) {
        REVEAL_SOUND = revealSounds[major];
    } else {
        logError("There was an unexpected format for the name of the Bev01Freespins game, don't know what symbol to "
                 "reveal for "
            + manager->summaryScreenGameName);
    }

    recordBannerStartingPositions();
    if (stageType != Stage1Type::NONE)
        setupAnimationComponents();
    else
        skipPick();
}

void Bev01FreeSpins::setupAnimationComponents()
{
    // The reveal sprites stand in the order of the stage types' numbers: M1, M3, M2, M4.
    const int number = static_cast<int>(stageType);
    if (number < 0 || number >= revealSprites.count()) {
        logWarning("There are less revealSprites than expected.");
        return;
    }
    Audio::play(INTRO_VO);
    const Ref<SceneObject> won = revealSprites[number];
    // The winner is taken out even if its entry is null, so that showReveal can't hand it to a
    // knocker that wasn't picked.
    revealSprites.removeAt(number);
    if (!won) {
        logWarning(formatText("There is no object set at {0} in the revealSprite array.", number));
        return;
    }
    const Ref<Sprite> wonSprite = won->component<Sprite>();
    if (!wonSprite) {
        logWarning("The selected reveal object " + won->name() + " has no sprite.");
        return;
    }

    if (bigSymbol)
        bigSymbol->setSpriteName(wonSprite->spriteName());
    else
        logWarning("The big reveal symbol isn't set.");
    // The symbol of the following stage gets the same sprite as the one behind the door, so the
    // two agree.
    if (const Ref<Sprite> mega = megaSymbolImage ? megaSymbolImage->component<Sprite>() : nullptr)
        mega->setSpriteName(wonSprite->spriteName());
    else
        logWarning("Mega Symbol sprite in stage 2 was null.");
}

Routine Bev01FreeSpins::playStateAndWait(Ref<Animator> animator, std::string state)
{
    // The caller must pass an animator that exists; the later tests only cover one that goes away
    // during the wait.
    animator->play(state);
    // A state may be entered some frames after play is called. Without this first loop, the second
    // could find the state not yet active and end at once. The state must also finish by itself,
    // since neither loop has a time limit.
    while (animator && !animator->isInState(state))
        co_yield nullptr;
    while (animator && animator->isInState(state))
        co_yield nullptr;
}

Routine Bev01FreeSpins::pickMeCallback()
{
    if (buttonSelections.empty())
        co_return;
    const Ref<SceneObject> knocker = buttonSelections[Random::range(0, buttonSelections.count())];
    const Ref<Animator> animator = knocker ? knocker->component<Animator>() : nullptr;
    if (!animator) {
        logWarning("There was no animator attached to the pickme Knocker.");
        co_return;
    }
    Audio::play(PICK_ME_SOUND);
    co_yield StartCoroutine(playStateAndWait(animator, PICK_ME_STATE));
}

// Moves the picked knocker to the door and the others to their final places, knocks, opens the
// door and plays the reveal sounds. Without an animator only the knocking is left out, and the
// door still opens.
Routine Bev01FreeSpins::showPick(Ref<SceneObject> button)
{
    const Ref<Animator> animator = button->component<Animator>();
    if (!animator)
        logWarning("There was no animator attached to the selected Knocker.");

    // A knocker left of the door's middle takes the door's left half.
    const Ref<SceneObject> spot =
        button->transform()->localPosition().x < 0 ? leftDoorKnockerSpot : rightDoorKnockerSpot;
    Audio::play(KNOCKER_MOVE_SOUND);
    if (spot) {
        Tween::moveTo(button, spot->transform()->position(), {.time = TIME_MOVE_KNOCKER});
        button->transform()->setParent(spot->transform());
    }
    // Off and on again, so that its widgets take their new parent.
    button->setActive(false);
    button->setActive(true);
    // Removed before the loop below, so that the final places are shared out among the remaining
    // knockers only.
    buttonSelections.remove(button);

    // The shorter list sets the limit: with four knockers, three remain and take places 0 to 2. A
    // null entry leaves its own place unused and doesn't shift the others.
    for (int index = 0; index < finalSpitePositions.count() && index < buttonSelections.count(); ++index) {
        const Ref<SceneObject>& other = buttonSelections[index];
        const Ref<Transform>& place = finalSpitePositions[index];
        if (!other || !place)
            continue;
        other->transform()->setParent(place);
        other->setActive(false);
        other->setActive(true);
        Tween::moveTo(other, place->position(), {.time = TIME_MOVE_KNOCKER});
    }
    // All the moves share this duration, so one wait covers them and the knocking starts with
    // everything in place.
    co_yield RuxoWaitForSeconds(TIME_MOVE_KNOCKER);

    if (animator) {
        for (int knock = 0; knock < NUMBER_OF_TIMES_TO_KNOCK; ++knock) {
            Audio::play(KNOCK_SOUND);
            co_yield StartCoroutine(playStateAndWait(animator, KNOCK_STATE));
            // Counted after the knock state has been left, so a watcher sees finished knocks only.
            ++knocksMade;
        }
    }

    co_yield StartCoroutine(openDoor());
    // The fade stops just short of zero, and doesn't run at all without a door clip, so the banner
    // is hidden outright here.
    if (banner)
        CommonSceneObject::alphaUISceneObject(banner, 0);
    Audio::play(REVEAL_STINGER);
    Audio::play(REVEAL_SOUND);
    co_yield RuxoWaitForSeconds(TIME_AFTER_DOOR_OPENS);
}

Routine Bev01FreeSpins::openDoor()
{
    const Ref<ClipPlayer> door = doorObject ? doorObject->component<ClipPlayer>() : nullptr;
    const Shared<const AnimationClip> clip = door ? door->clip() : nullptr;
    // With no door, player or clip the routine just ends, and the pick carries on to its reveal.
    if (!clip) {
        logWarning("The Animaiton attached to the door couldn't be found.");
        co_return;
    }
    door->play();
    // The pick's title fades as the door swings.
    for (float elapsed = 0; elapsed < clip->length; elapsed += Time::delta()) {
        if (banner)
            CommonSceneObject::alphaUISceneObject(banner, 1 - elapsed / clip->length);
        co_yield nullptr;
    }
}

Routine Bev01FreeSpins::showReveals()
{
    revealsShown = 0;
    // The target is fixed before the reveals start, so the wait below compares against a number
    // that can't move.
    const int toReveal = buttonSelections.count();
    co_yield StartCoroutine(PickMajorFreeSpins::showReveals());
    // Every knocker left shows its reveal; a template with sprites to spare leaves them unused.
    while (revealsShown < toReveal)
        co_yield nullptr;
}

// Gives one knocker the next sprite left, greyed and set in its place, then hides the knocker.
// Every path has to reach the increment at the end, or showReveals would go on waiting.
Routine Bev01FreeSpins::showReveal(Ref<SceneObject> button)
{
    Audio::play(REVEAL_OTHERS);
    if (revealSprites.empty()) {
        logError("There were not enough symbols that we could reveal.");
    } else {
        const Ref<SceneObject> reveal = revealSprites.front();
        // The entry is used up even when it is null, so the next knocker gets a different one.
        revealSprites.removeAt(0);
        if (reveal) {
            if (const Ref<Sprite> sprite = reveal->component<Sprite>())
                sprite->setColor(Color::grey());
            reveal->transform()->setPosition(button->transform()->position());
        }
    }
    button->setActive(false);
    co_yield nullptr;
    ++revealsShown;
}

Routine Bev01FreeSpins::moveFreeSpinText()
{
    co_yield StartCoroutine(slideBannerForever(TIME_TO_SHOW_FS_TEXT, TIME_MOVE_FS_TEXT));
}

} // namespace casino
