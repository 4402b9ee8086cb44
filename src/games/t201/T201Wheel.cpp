/*
 * Spins a wheel to a stop that is fixed beforehand, then pays the slice's credits or opens a
 * picking game of three tries. A press on the button and a swipe are two ways into the same spin,
 * and both arrive at onWheelSpinComplete. init must come before startGame, because it works out
 * the stop angle that the spin is given. In the picking game correctArrayIndex selects the pool,
 * pictures and effects of the slice that was won, and numTries decides when the remaining picks
 * are uncovered. Routines hand over to one another until endGame, which reports the end once.
 */
#include "games/t201/T201Wheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/wheel/CharacterWheelPools.h"
#include "bonus/wheel/SwipeableWheel3d.h"
#include "bonus/wheel/WheelSpinner3d.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

namespace casino {

REGISTER_COMPONENT(T201Wheel, ChallengeGame);

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr const char* SHAKE_ROUTINE = "shakeItems";

Shared<Material> firstMaterialOf(const Ref<SceneObject>& object)
{
    // Null when the object or its renderer is absent; lateUpdate checks for that before it copies
    // an offset.
    const Ref<Renderer> renderer = object ? object->component<Renderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}

} // namespace

void T201Wheel::describe(Description<T201Wheel>& type)
{
    type.field("carousel", &T201Wheel::carousel)
        .field("carouselValues", &T201Wheel::carouselValues)
        .field("wheelTexts", &T201Wheel::wheelTexts)
        .field("spinButton", &T201Wheel::spinButton)
        .field("winText", &T201Wheel::winText)
        .field("progressivePools", &T201Wheel::progressivePools)
        .field("wheelStartAnimationTemplate", &T201Wheel::wheelStartAnimationTemplate)
        .field("wheelWinBoxAnimation", &T201Wheel::wheelWinBoxAnimation)
        .field("spinTitleText", &T201Wheel::spinTitleText)
        .field("pickemParent", &T201Wheel::pickemParent)
        .field("wheelParent", &T201Wheel::wheelParent)
        .field("progressiveIcon", &T201Wheel::progressiveIcon)
        .field("progressiveIconArray", &T201Wheel::progressiveIconArray)
        .field("characterIcons", &T201Wheel::characterIcons)
        .field("progressiveItemArray", &T201Wheel::progressiveItemArray)
        .field("progressiveItemIcons", &T201Wheel::progressiveItemIcons)
        .field("progressiveWinLabel", &T201Wheel::progressiveWinLabel)
        .field("progressiveAmountLabel", &T201Wheel::progressiveAmountLabel)
        .field("picksRemainingLabel", &T201Wheel::picksRemainingLabel)
        .field("picks", &T201Wheel::picks)
        .field("reveals", &T201Wheel::reveals)
        .field("explosionEffects", &T201Wheel::explosionEffects)
        .field("sheenEffects", &T201Wheel::sheenEffects)
        .field("topPanel", &T201Wheel::topPanel)
        .field("barExplosion", &T201Wheel::barExplosion)
        .method("spinClicked", &T201Wheel::spinClicked)
        .method("OnPickSelected", &T201Wheel::OnPickSelected);
}

// Eight slices of 45 degrees, with slice 1 at zero: slice 3 stops at 90, slice 7 at 270 and slice
// 0 at -45. An index outside 0 to 7 gives 0.
int T201Wheel::stopAngleOf(int winIndex)
{
    return winIndex >= 0 && winIndex <= 7 ? 45 * (winIndex - 1) : 0;
}

// The pools do not follow the order of the slices, so this cannot be replaced by winIndex / 2:
// slice 3 would get pool 1 in place of 3, and slice 7 pool 3 in place of 1. Other slices have no
// pool and give -1.
int T201Wheel::poolOf(int winIndex)
{
    switch (winIndex) {
    case 1:
        return 0;
    case 3:
        return 3;
    case 5:
        return 2;
    case 7:
        return 1;
    default:
        return -1;
    }
}

// Covers the same four slices as poolOf. The line is played when the wheel stops on the slice and
// again when a pick wins its pool.
const char* T201Wheel::voiceLineOf(int winIndex)
{
    switch (winIndex) {
    case 1:
        return "tmYouHavePhotoOfJohn";
    case 3:
        return "atOfCourseImAZezadeveri";
    case 5:
        return "scILoveYouJohnIAlwaysHave";
    case 7:
        return "jcGotSkynetByTheBallsNow";
    default:
        return "";
    }
}

void T201Wheel::init()
{
    wheelPick = CharacterWheelPools::readRound(wheelOutcome, "T201Wheel");
    // No round means no stop angle and no prizes, so _didInit is left unset and update does not
    // drive a spinner.
    if (!wheelPick)
        return;
    CharacterWheelPools::writeSliceCredits(*wheelPick, wheelTexts);
    CharacterWheelPools::showPools(progPool, BASE_PAYOUT_PAYTABLES, progressivePools);
    // Alpha 0 marks a pick as not yet revealed; revealItem looks for an alpha of 1 before it opens
    // a pick again.
    for (const Ref<Label>& reveal : reveals)
        reveal->setAlpha(0);
    _stopAngle = stopAngleOf(wheelPick->winIndex);
    const std::string clickToSpin = Audio::soundMap("wheel_click_to_spin");
    Audio::switchMusicKey(clickToSpin);
    Audio::play(clickToSpin);
    _didInit = true;
}

void T201Wheel::startGame()
{
    ChallengeGame::startGame();
    showSpinButton();
    Audio::stopMusic(MUSIC_FADE_OUT);
}

void T201Wheel::showSpinButton()
{
    // Watches for a swipe and carries the same stop angle as the button's spinner, so either way
    // of spinning lands on the same slice.
    sceneObject()->addComponent<SwipeableWheel3d>()->init(carousel, static_cast<float>(_stopAngle),
        {this, &T201Wheel::onSwipeStarted}, {this, &T201Wheel::onWheelSpinComplete});
    setActive(spinButton, true);
}

void T201Wheel::disableSwipeToSpin()
{
    if (const Ref<SwipeableWheel3d> swipe = component<SwipeableWheel3d>())
        destroy(swipe);
}

void T201Wheel::lateUpdate()
{
    // The values turn with the drum.
    const Shared<Material> drum = firstMaterialOf(carousel);
    // Both materials are needed; if either is missing, the frame passes without a copy.
    if (const Shared<Material> values = firstMaterialOf(carouselValues); drum && values)
        values->mainTextureOffset = drum->mainTextureOffset;
    ChallengeGame::lateUpdate();
}

void T201Wheel::update()
{
    ChallengeGame::update();
    if (_didInit && wheelSpinner) {
        // The local copy keeps the spinner alive during the call. onWheelSpinComplete clears
        // wheelSpinner, and if it is called from inside updateWheel the object would otherwise be
        // destroyed while its own method is running.
        const Shared<WheelSpinner3d> spinner = wheelSpinner;
        spinner->updateWheel();
    }
}

// Plays the start sequence for both ways of spinning. The button's route waits out its two seconds
// before the drum turns, while the swipe's route starts it alongside.
Routine T201Wheel::preSpin()
{
    Audio::stopMusic(0);
    Audio::switchMusicKeyImmediate("WheelSlowsMusicT2", MUSIC_FADE_OUT);
    setActive(spinTitleText, false);
    setActive(spinButton, false);
    setActive(wheelStartAnimationTemplate, true);
    co_yield RuxoWaitForSeconds(2);
}

Routine T201Wheel::spinClicked()
{
    // Set by a swipe as well, so a second press, or a press after a swipe, does nothing.
    if (hasSpun)
        co_return;
    hasSpun = true;
    // A swipe during the start sequence would spin the drum a second time.
    disableSwipeToSpin();
    co_yield StartCoroutine(preSpin());
    // Created only after the start sequence; from then on update moves it on each frame.
    wheelSpinner = makeShared<WheelSpinner3d>(
        carousel, static_cast<float>(_stopAngle), Delegate<void()>{this, &T201Wheel::onWheelSpinComplete}, false);
}

void T201Wheel::onSwipeStarted()
{
    // Blocks the button, which stays on the screen until preSpin hides it.
    hasSpun = true;
    StartCoroutine(preSpin());
}

void T201Wheel::onWheelSpinComplete()
{
    // Cleared first, so that update stops driving a finished spinner.
    wheelSpinner = nullptr;
    StartCoroutine(rollupAndEnd());
    Audio::switchMusicKeyImmediate("", MUSIC_FADE_OUT);
    disableSwipeToSpin();
}

// Decides by the slice's credits: above zero they are the whole win and the bonus ends, otherwise
// the slice has to lead to a picking game.
Routine T201Wheel::rollupAndEnd()
{
    Audio::play("WheelStopsT2");
    setActive(wheelWinBoxAnimation, true);
    co_yield RuxoWaitForSeconds(2);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t payout = wheelPick->wins[wheelPick->winIndex]->credits;
    if (payout > 0) {
        // Assigned, not added: the wheel's credits replace whatever currentPayout held.
        presenter->currentPayout = payout;
        endGame();
        co_return;
    }
    const Shared<SlotOutcome> pickem =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, wheelPick->bonusGame, false, false);
    pickemOutcome = pickem ? makeShared<PickemOutcome>(pickem) : nullptr;
    correctArrayIndex = poolOf(wheelPick->winIndex);
    // A slice without credits or pool, such as slice 2 at zero, ends the bonus here. Past this
    // point correctArrayIndex is not negative, which revealItem relies on when it indexes
    // progPool.
    if (!pickemOutcome || correctArrayIndex < 0) {
        logError("T201Wheel - rollupAndEnd - the character slice has no pick'em, so the bonus ends.");
        endGame();
        co_return;
    }
    Audio::play(voiceLineOf(wheelPick->winIndex));
    if (const Ref<Label> pool = at(progressivePools, correctArrayIndex))
        CommonSceneObject::parentsFirstSetActive(pool->sceneObject(), true);
    co_yield RuxoWaitForSeconds(1);
    showPickemGame();
}

// Switches from the wheel to the picks and dresses them for the pool that was won. pickemOutcome
// and correctArrayIndex must be set by then.
void T201Wheel::showPickemGame()
{
    const int c = correctArrayIndex;
    Audio::switchMusicKeyImmediate("T2CommonPostWheelBg", MUSIC_FADE_OUT);
    CharacterWheelPools::payPicksAsTheyAre();
    setActive(pickemParent, true);
    setActive(wheelParent, false);
    CharacterWheelPools::showChosenPool(progressivePools, c, progressiveAmountLabel);
    if (progressiveIcon && progressiveIconArray.hasIndex(c))
        progressiveIcon->setSpriteName(progressiveIconArray[c]);
    for (const Ref<Sprite>& item : progressiveItemIcons) {
        if (progressiveItemArray.hasIndex(c))
            item->setSpriteName(progressiveItemArray[c]);
    }
    writePicksRemaining();
    // Started under a name so that OnPickSelected can stop it at the third pick.
    StartCoroutine(SHAKE_ROUTINE, shakeItems());
}

void T201Wheel::writePicksRemaining()
{
    CharacterWheelPools::writePicksRemaining(picksRemainingLabel, pickemOutcome);
}

// Shakes one closed pick at a time, about every three seconds: one for the shake and two of rest.
Routine T201Wheel::shakeItems()
{
    // One routine that goes round, in place of a fresh one for each shake, under the same name.
    while (true) {
        const int n = picks.count();
        // The draw never yields the last pick.
        int index = Random::range(0, std::max(1, n - 1));
        // Avoids shaking the same pick twice running. With two picks or fewer only index 0 can be
        // drawn, so a redraw would be pointless; the limit of 16 keeps bad luck from holding up
        // the frame.
        for (int draws = 0; index == lastRnd && n > 2 && draws < 16; ++draws)
            index = Random::range(0, n - 1);
        const Ref<SceneObject> pick = at(picks, index);
        const Ref<Sprite> picture = pick ? pick->component<Sprite>() : nullptr;
        // Picks already taken are inactive, and those showing the character are recognised by
        // their sprite's name; neither is shaken.
        if (pick && pick->isActive() && !(picture && picture->spriteName() == selectedCharacter)) {
            const Ref<VisualEffectComponent> effect =
                VisualEffectComponent::Create(at(sheenEffects, correctArrayIndex), pick);
            if (effect)
                effect->transform()->setLocalPosition(Vec3::zero());
            Tween::shakeRotation(pick, {0, 0, 5}, {.time = 0.5f});
            co_yield RuxoWaitForSeconds(1);
            if (effect)
                destroy(effect->sceneObject());
            lastRnd = index;
        }
        // Stands outside the condition, so the loop suspends even when the drawn pick cannot be
        // shaken. Without it the loop could spin forever within one frame.
        co_yield RuxoWaitForSeconds(2);
    }
}

void T201Wheel::setPickCollidersEnabled(bool enabled)
{
    for (const Ref<SceneObject>& pick : picks)
        CommonSceneObject::setObjectCollidersEnabled(pick, enabled);
}

void T201Wheel::switchOffItemColliders()
{
    for (const Ref<Sprite>& item : progressiveItemIcons)
        CharacterWheelPools::setCollider(item->sceneObject(), false);
}

// Takes a press, hides the pick behind its explosion and leaves the result to revealItem a second
// later.
Routine T201Wheel::OnPickSelected(Ref<SceneObject> button)
{
    const int index = picks.indexOf(button);
    if (index < 0 || !pickemOutcome)
        co_return;
    Audio::play("RollupTermWheelT2");
    // Counts the press before testing it: the first two give 1 and 2 and go on, the third gives 3
    // and closes the game to further picks.
    if (++numTries > 2) {
        switchOffItemColliders();
        StopCoroutine(SHAKE_ROUTINE);
    }
    button->setActive(false);
    setActive(at(explosionEffects, index), true);
    // All picks are closed while this one is uncovered; revealItem opens the rest again if tries
    // are left.
    setPickCollidersEnabled(false);
    co_yield RuxoWaitForSeconds(1);
    StartCoroutine(revealItem(button));
}

// Draws the next entry and pays it. An entry with a group wins the pool, one without a group pays
// its own credits. On the third try both kinds lead to the remaining reveals, the pool by way of
// its rollup and return animation.
Routine T201Wheel::revealItem(Ref<SceneObject> button)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Taken before anything is added, as the rollup starts from it: at 1000 with a pool of 50000
    // it runs from 1000 to 51000.
    const int64_t initialCredits = presenter->currentPayout;
    button->setActive(false);
    CharacterWheelPools::setCollider(button, false);
    const int index = picks.indexOf(button);
    const Shared<PickemPick> pick = pickemOutcome->getNextEntry();
    if (pick && !pick->groupId.empty()) {
        const int c = correctArrayIndex;
        Audio::play(voiceLineOf(wheelPick->winIndex));
        if (topPanel)
            topPanel->play("wheel_pick_progressive_win_t2");
        co_yield RuxoWaitForSeconds(0.5f);
        setActive(barExplosion, true);
        // Shown again because the character appears on the pick's own sprite. A pick that pays
        // credits stays hidden.
        button->setActive(true);
        CharacterWheelPools::reveal(at(reveals, index), "");
        presenter->currentPayout += progPool[c];
        if (const Ref<Sprite> sprite = button->component<Sprite>(); sprite && characterIcons.hasIndex(c)) {
            sprite->setSpriteName(characterIcons[c]);
            sprite->markChanged();
            // Remembered so that shakeItems can tell this pick from the closed ones.
            selectedCharacter = sprite->spriteName();
        }
        // Reset before each pool rollup, or a second pool win would find the flag still set and
        // skip its return animation.
        hasProgressiveRollupEnded = false;
        StartCoroutine(rollProgressiveWin(initialCredits, presenter->currentPayout));
        writePicksRemaining();
    } else if (pick) {
        const int64_t amount = CharacterWheelPools::creditsOf(*pick);
        CharacterWheelPools::reveal(at(reveals, index), CreditsEconomy::convertCredits(amount));
        presenter->currentPayout += amount;
        StartCoroutine(SlotUtils::rollup(
            initialCredits, presenter->currentPayout, makeShared<LabelWrapper>(progressiveWinLabel), RollupDelegate{}));
        writePicksRemaining();
        if (numTries > 2)
            StartCoroutine(revealRemainingPicksAfter(2.5f));
    }
    if (numTries <= 2) {
        for (int i = 0; i < picks.count(); ++i) {
            const Ref<Label> reveal = at(reveals, i);
            // A pick that won the pool is active again, so being active is not enough: the alpha
            // of its reveal keeps it closed.
            if (picks[i] && picks[i]->isActive() && !(reveal && reveal->alpha() == 1))
                CommonSceneObject::setObjectCollidersEnabled(picks[i], true);
        }
    }
}

Routine T201Wheel::rollProgressiveWin(int64_t from, int64_t to)
{
    co_yield StartCoroutine(SlotUtils::rollup(from, to, makeShared<LabelWrapper>(progressiveWinLabel),
        RollupDelegate{this, &T201Wheel::ProgressiveRollUpCallback}));
    // A pool of nothing rolls up from a value to itself, which tells no delegate, so its end is taken here too.
    ProgressiveRollUpCallback(to);
}

void T201Wheel::ProgressiveRollUpCallback(int64_t rollupValue)
{
    // Values below the full payout are steps on the way. The flag lets the end through once,
    // though both the rollup and rollProgressiveWin can report the final value.
    if (hasProgressiveRollupEnded || rollupValue < BonusGamePresenter::instance()->currentPayout)
        return;
    hasProgressiveRollupEnded = true;
    StartCoroutine(playReturnAnimation());
}

Routine T201Wheel::playReturnAnimation()
{
    co_yield RuxoWaitForSeconds(1);
    if (topPanel)
        topPanel->play("wheel_pick_progressive_win_return_t2");
    // After the first or second try the game simply waits for the next press; after the third the
    // remaining picks follow.
    if (numTries > 2) {
        switchOffItemColliders();
        StartCoroutine(revealRemainingPicksAfter(2.5f));
    }
}

Routine T201Wheel::revealRemainingPicksAfter(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    StartCoroutine(revealRemainingPicks());
}

// Uncovers one pick, waits half a second and starts itself again until the outcome has no reveals
// left. Four reveals take two seconds, and endGame follows one second later.
Routine T201Wheel::revealRemainingPicks()
{
    const Shared<PickemPick> reveal = pickemOutcome->getNextReveal();
    if (!reveal) {
        StartCoroutine(endGameAfter(1));
        co_return;
    }
    // When no label is hidden any more the index is negative; the reveal is then used up without
    // being shown, and the chain still reaches its end.
    if (const int i = CharacterWheelPools::firstHiddenReveal(reveals); i >= 0) {
        const Ref<Label> label = reveals[i];
        const Ref<SceneObject> slot = label->transform()->parent()->sceneObject();
        // Inactive children are included, since the picture may sit on an object that has been
        // switched off.
        const Ref<Sprite> sprite = slot->componentInChildren<Sprite>(Include::Inactive);
        label->setColor(Color::grey());
        if (reveal->groupId.empty()) {
            if (sprite)
                sprite->setEnabled(false);
            CharacterWheelPools::reveal(label, CreditsEconomy::convertCredits(CharacterWheelPools::creditsOf(*reveal)));
        } else {
            // A character needs its slot and picture switched on, whereas credits show only the
            // label with the picture disabled.
            slot->setActive(true);
            CharacterWheelPools::reveal(label, "");
            if (sprite && characterIcons.hasIndex(correctArrayIndex)) {
                sprite->sceneObject()->setActive(true);
                sprite->setSpriteName(characterIcons[correctArrayIndex]);
                sprite->setColor(Color::grey());
                sprite->markChanged();
                selectedCharacter = sprite->spriteName();
            }
        }
    }
    Audio::play("RifleShot01");
    co_yield RuxoWaitForSeconds(0.5f);
    StartCoroutine(revealRemainingPicks());
}

Routine T201Wheel::endGameAfter(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    endGame();
}

void T201Wheel::endGame()
{
    // Several routes lead here, and the presenter must hear of the end only once.
    if (hasEnded)
        return;
    hasEnded = true;
    BonusGamePresenter::instance()->gameEnded();
}

void T201Wheel::updateCreditsRoll(int64_t value)
{
    if (winText)
        winText->setText(CreditsEconomy::convertCredits(value));
}

} // namespace casino
