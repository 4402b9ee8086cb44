/*
 * Runs a two-stage pick bonus: a place sets the number of picks, then coins pay credits or give
 * keys towards a jackpot chest. The pressed-button routines hand over to base routines for the
 * pick and the leftovers, and the reveal overrides draw each result. The place picked is
 * remembered in locationPickIndex for the backdrop of the next stage, and numKeysAcquired decides
 * the slot, the voice and the opening of the chest. Winnings are added to currentPayout of the
 * shared presenter, so a score roll must read that total before it is raised.
 */
#include "games/qorvex02/qorvex02Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(qorvex02Pickem, PickCountJackpotPickem);

namespace {

constexpr float MUSIC_FADE_OUT = 2;

// Lets callers pass an animator that may be missing; the state is then simply not played.
void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

// Gives null for an index outside the list, which playOn accepts, so a place without an effect is
// still revealed.
template <class T>
Ref<T> at(const List<Ref<T>>& list, int index)
{
    return list.hasIndex(index) ? list[index] : nullptr;
}

} // namespace

void qorvex02Pickem::describe(Description<qorvex02Pickem>& type)
{
    using T = qorvex02Pickem;
    type.field("pickCountLabel", &T::pickCountLabel)
        .field("jackpotAmountLabel", &T::jackpotAmountLabel)
        .field("sparkleParticleTrail", &T::sparkleParticleTrail)
        .field("jackpotKeys", &T::jackpotKeys)
        .field("chest", &T::chest)
        .field("winbox", &T::winbox)
        .field("locationRevealEffects", &T::locationRevealEffects)
        .field("locations", &T::locations)
        .field("SPECIAL_PICK_NAME", &T::SPECIAL_PICK_NAME)
        .field("LOCATION_REVEAL_EFFECT_ANIM_LENGTH", &T::LOCATION_REVEAL_EFFECT_ANIM_LENGTH)
        .field("LOCATION_STARTING_ANIM_NAMES", &T::LOCATION_STARTING_ANIM_NAMES)
        .field("LOCATION_REVEAL_PICKED_ANIM_NAMES", &T::LOCATION_REVEAL_PICKED_ANIM_NAMES)
        .field("LOCATION_REVEAL_UNPICKED_ANIM_NAMES", &T::LOCATION_REVEAL_UNPICKED_ANIM_NAMES)
        .field("SPARKLE_Z_ADJUSTMENT", &T::SPARKLE_Z_ADJUSTMENT);
}

void qorvex02Pickem::init()
{
    PickCountJackpotPickem::init();
    // One idle state for each of the three places; a shorter name list from the template leaves
    // the rest as they are.
    for (int i = 0; i < 3; ++i) {
        if (LOCATION_STARTING_ANIM_NAMES.hasIndex(i))
            playOn(getAnimatorUsingIndexAndRound(i), LOCATION_STARTING_ANIM_NAMES[i]);
    }
    Audio::play(INTRO_VO_SOUND);
    Audio::switchMusicKeyImmediate(Audio::soundMap(BONUS_IDLE_BG), MUSIC_FADE_OUT);
    pickCountList = shuffledCounts();
}

// Shows the picked place as the backdrop once the base has changed stage. Before a place is picked
// the index is -1, which the check keeps away from the list.
void qorvex02Pickem::continueToNextStage(bool keepShowingCurrentStage)
{
    PickCountJackpotPickem::continueToNextStage(keepShowingCurrentStage);
    if (LOCATION_STARTING_ANIM_NAMES.hasIndex(locationPickIndex))
        playOn(locations, LOCATION_STARTING_ANIM_NAMES[locationPickIndex]);
}

Routine qorvex02Pickem::countPickMeAnimCallback()
{
    // With nothing left to pick there is no button to animate, and the routine ends at once
    // without a wait.
    const Shared<PickGameButtonData> pick = getRandomPickMe();
    if (!pick)
        co_return;
    Audio::play(LOCATION_PICKME_SOUND);
    if (const Ref<SceneObject> banner = pick->go ? pick->go->find("qorvex02 Banner Pickme") : nullptr)
        playOn(banner->component<Animator>(), "anim");
    co_yield RuxoWaitForSeconds(LOCATION_PICKME_ANIM_LENGTH);
}

Routine qorvex02Pickem::valuesPickMeAnimCallback()
{
    return pickMeOnRandom(COIN_PICKME_ANIM, COIN_PICKME_SOUND, COIN_PICKME_ANIM_LENGTH);
}

Routine qorvex02Pickem::countButtonPressedCoroutine(Ref<SceneObject> button)
{
    // Taken out before the first wait, so the button is no longer selectable while its reveal
    // runs.
    removeButtonFromSelectableList(button);
    Audio::play(LOCATION_PICK_SOUND);
    co_yield StartCoroutine(pickCountFromTheBack(button, SPECIAL_PICK_NAME, jackpotAmountLabel, pickCountLabel));
}

Routine qorvex02Pickem::revealCountObject(Ref<SceneObject> button, int count, bool isPick)
{
    co_yield StartCoroutine(revealNumPicks(button, count, isPick));
}

// Reveals one place, picked or left over: the effect plays first, then the number is written and
// the text state starts. Both kinds pass through here, so isPick chooses the state and guards what
// is remembered.
Routine qorvex02Pickem::revealNumPicks(Ref<SceneObject> button, int count, bool isPick)
{
    // Leftovers that the player skips through make no sound, which avoids a burst of overlapping
    // clips.
    if (!revealWait->isSkipping)
        Audio::play(REVEAL_OTHERS);
    removeButtonFromSelectableList(button);
    const int index = getButtonIndex(button);
    playOn(at(locationRevealEffects, index), "reveal");
    co_yield RuxoWaitForSeconds(LOCATION_REVEAL_EFFECT_ANIM_LENGTH);
    if (const Shared<PickGameButtonData> location = getPickGameButton(index)) {
        PickGameButtonData::setLabelText(location->revealNumberLabel, CommonText::formatNumber(count));
        PickGameButtonData::setLabelText(location->revealNumberOutlineLabel, CommonText::formatNumber(count));
        // Both lists are indexed by the button. With the default names, index 1 plays
        // "dragon_text" when picked and "dragon_gray" when not.
        const List<std::string>& states =
            isPick ? LOCATION_REVEAL_PICKED_ANIM_NAMES : LOCATION_REVEAL_UNPICKED_ANIM_NAMES;
        if (states.hasIndex(index))
            playOn(location->animator, states[index]);
    }
    // Leftovers must not overwrite this, or the next stage would show a place the player did not
    // pick.
    if (isPick)
        locationPickIndex = index;
    co_yield RuxoWaitForSeconds(LOCATION_REVEAL_ANIM_LENGTH);
}

Routine qorvex02Pickem::valueButtonPressedCoroutine(Ref<SceneObject> button)
{
    co_yield StartCoroutine(valuePickThenLeftovers(button, pickCountLabel));
    // Entries left in the outcome mean more picks to come, so the bonus ends only after the last
    // one.
    if (pickemOutcome->entryCount() > 0)
        co_return;
    Audio::play(SUMMARY_BONUS_VO, 1, 0, SUMMARY_VO_DELAY);
    BonusGamePresenter::instance()->gameEnded();
}

Routine qorvex02Pickem::revealValueObject(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick)
{
    co_yield StartCoroutine(revealCoin(button, pick, isPick));
}

// Reveals one coin in one of three ways: credits, an unpicked key, or a picked key. Only picked
// coins change the payout or the key count; leftovers just play their gray states. A missing pick
// or button data ends the routine after the button has been removed.
Routine qorvex02Pickem::revealCoin(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick)
{
    removeButtonFromSelectableList(button);
    const Shared<PickGameButtonData> coin = getPickGameButton(getButtonIndex(button));
    if (!pick || !coin)
        co_return;
    if (pick->groupId != SPECIAL_PICK_NAME) {
        if (isPick) {
            Audio::play(PICK_COIN_REVEAL_CREDITS);
            // The voice comes with every second credit coin picked.
            if (std::exchange(shouldPlayCharacterVO, !shouldPlayCharacterVO))
                Audio::play(PICK_REVEAL_COIN_VO_COLLECTION);
        } else {
            Audio::play(REVEAL_OTHERS);
        }
        const std::string credits = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true);
        PickGameButtonData::setLabelText(coin->revealNumberLabel, credits);
        PickGameButtonData::setLabelText(coin->revealNumberOutlineLabel, credits);
        playOn(coin->animator, isPick ? COIN_REVEAL_NUMBER_PICKED_ANIM : COIN_REVEAL_NUMBER_UNPICKED_ANIM);
        co_yield RuxoWaitForSeconds(COIN_REVEAL_VALUE_NUM_ANIM_LENGTH);
        if (isPick) {
            const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
            // The total is raised after the roll, since both ends are read from it. With 500 won
            // and a coin of 200, the score rolls from 500 to 700 and currentPayout then becomes
            // 700.
            co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + pick->credits));
            presenter->currentPayout += pick->credits;
        }
        co_return;
    }

    if (!isPick) {
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        playOn(coin->animator, COIN_REVEAL_KEY_UNPICKED_ANIM);
        co_return;
    }
    playOn(coin->animator, COIN_REVEAL_KEY_PICKED_ANIM);
    // The longer wait leaves time for the voice, so with the sound muted only the short wait below
    // remains.
    if (!Audio::muteSound()) {
        Audio::play(REVEAL_KEY_SOUND);
        // The count does not yet include this key: at 0 or 1 the ordinary key voice plays, and at
        // 2, the third key, the jackpot voice.
        Audio::play(numKeysAcquired < 2 ? PICK_REVEAL_KEY_VO_COLLECTION : TREASURE_KEY_JACKPOT_VO);
        co_yield RuxoWaitForSeconds(KEY_REVEAL_WAIT_1);
    }
    co_yield RuxoWaitForSeconds(KEY_REVEAL_WAIT_2);
    // A fourth key has no slot; the outcome never holds one.
    if (numKeysAcquired >= jackpotKeys.count())
        co_return;
    co_yield StartCoroutine(flyKey(coin->go ? coin->go : button));
    // flyKey has already counted this key, so the chest opens right after the third one lands.
    if (numKeysAcquired == 3)
        co_yield StartCoroutine(openChest());
}

// Flies a sparkle to the next free slot and fills it. The caller must have checked that
// numKeysAcquired is below the number of slots.
Routine qorvex02Pickem::flyKey(Ref<SceneObject> coin)
{
    Audio::play(KEY_TRAVEL_SOUND);
    const Ref<Animator> slot = jackpotKeys[numKeysAcquired];
    const Ref<SceneObject> key = slot ? slot->sceneObject()->find("key") : nullptr;
    // Aims at the "key" child of the slot, or at the slot itself if there is none. With no slot
    // the target is null and flySparkle returns at once.
    co_yield StartCoroutine(flySparkle(coin, Vec3::zero(), key ? key : (slot ? slot->sceneObject() : nullptr)));
    Audio::play(KEY_ARRIVE_SOUND);
    playOn(slot, "populate");
    co_yield RuxoWaitForSeconds(KEY_REVEAL_WAIT_2);
    // Counted last, because until here the old count is the index of the slot being filled: the
    // first key goes to slot 0.
    ++numKeysAcquired;
}

Routine qorvex02Pickem::openChest()
{
    Audio::play(JACKPOT_ACQUIRED_SOUND);
    playOn(chest, "reveal");
    Vec3 start = Vec3::zero();
    // The sparkle starts at the inner "chest" object if there is one, otherwise at the origin of
    // the animator's object.
    if (const Ref<SceneObject> inside = chest ? chest->sceneObject()->find("chest") : nullptr)
        start = inside->transform()->localPosition();
    co_yield StartCoroutine(flySparkle(chest ? chest->sceneObject() : nullptr, start, winbox));
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The roll runs by itself, not waited for. Both ends are worked out in this call, so raising
    // the payout on the next line does not shift them.
    StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + jackpotAmount));
    presenter->currentPayout += jackpotAmount;
}

Routine qorvex02Pickem::flySparkle(Ref<SceneObject> from, Vec3 localStart, Ref<SceneObject> target)
{
    // The sparkle is decoration: if a piece is missing the routine ends without a wait, and the
    // caller carries on with its sounds and counting.
    if (!sparkleParticleTrail || !from || !target)
        co_return;
    const Ref<SceneObject> trail = instantiate(sparkleParticleTrail, from->transform());
    trail->transform()->setLocalScale(Vec3::one());
    // Set in the space of the parent, as localStart is; the adjustment moves the trail in depth
    // only.
    trail->transform()->setLocalPosition(localStart + Vec3{0, 0, SPARKLE_Z_ADJUSTMENT});
    trail->setActive(true);
    const Vec3 to = target->transform()->position();
    // The target gives only x and y. Taking its z as well would undo the depth set above during
    // the flight.
    Tween::moveTo(
        trail, Vec3{to.x, to.y, trail->transform()->position().z}, {.time = TIME_MOVE_SPARKLE, .ease = Ease::InQuad});
    co_yield RuxoWaitForSeconds(TIME_MOVE_SPARKLE);
    // Clears the particles of inactive children too, before the copy made for this flight is
    // destroyed.
    for (const Ref<Particles>& particles : trail->componentsInChildren<Particles>(Include::Inactive))
        particles->clear();
    destroy(trail);
}

} // namespace casino
