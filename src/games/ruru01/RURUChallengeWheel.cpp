/*
 * Plays a wheel bonus that either pays credits at once or opens a pick'em for the pool of the
 * character it lands on. The button (spinClicked) and a swipe (onSwipeStarted) are two ways into
 * one spin, and both finish in onWheelSpinComplete. rollupAndEnd then pays the slice or calls
 * showPickemGame. A pick goes from OnPickSelected through a shrinking tween to revealItem, and the
 * last one leads to revealRemainingPicks, which ends the bonus. The presenter's currentPayout
 * holds the running win.
 */
#include "games/ruru01/RURUChallengeWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/wheel/CharacterWheelPools.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(RURUChallengeWheel, ChallengeGame);

namespace {

constexpr float DECELERATION = -80;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float PULSE_HIGH = 0.3f;
constexpr float PULSE_TIME = 0.5f;
constexpr float SHRINK_TIME = 0.5f;
constexpr float SHAKE_TIME = 0.5f;

} // namespace

void RURUChallengeWheel::describe(Description<RURUChallengeWheel>& type)
{
    type.field("wheel", &RURUChallengeWheel::wheel)
        .field("wheelTexts", &RURUChallengeWheel::wheelTexts)
        .field("wheelSprite", &RURUChallengeWheel::wheelSprite)
        .field("spinButton", &RURUChallengeWheel::spinButton)
        .field("winBox", &RURUChallengeWheel::winBox)
        .field("winLabel", &RURUChallengeWheel::winLabel)
        .field("winText", &RURUChallengeWheel::winText)
        .field("wheelWinBoxAnimation", &RURUChallengeWheel::wheelWinBoxAnimation)
        .field("winSliceAnimation", &RURUChallengeWheel::winSliceAnimation)
        .field("topPointerAnimation", &RURUChallengeWheel::topPointerAnimation)
        .field("wheelStartAnimationTemplate", &RURUChallengeWheel::wheelStartAnimationTemplate)
        .field("spinBoxWhiteTexture", &RURUChallengeWheel::spinBoxWhiteTexture)
        .field("progressivePools", &RURUChallengeWheel::progressivePools)
        .field("progressivePoolEffects", &RURUChallengeWheel::progressivePoolEffects)
        .field("pickemParent", &RURUChallengeWheel::pickemParent)
        .field("progressiveRoot", &RURUChallengeWheel::progressiveRoot)
        .field("progressiveIcon", &RURUChallengeWheel::progressiveIcon)
        .field("progressiveItemIcons", &RURUChallengeWheel::progressiveItemIcons)
        .field("progressiveAmountLabel", &RURUChallengeWheel::progressiveAmountLabel)
        .field("progressiveWinLabel", &RURUChallengeWheel::progressiveWinLabel)
        .field("picksRemainingLabel", &RURUChallengeWheel::picksRemainingLabel)
        .field("picks", &RURUChallengeWheel::picks)
        .field("reveals", &RURUChallengeWheel::reveals)
        .field("characterIconReveals", &RURUChallengeWheel::characterIconReveals)
        .field("progressiveWinAnimation", &RURUChallengeWheel::progressiveWinAnimation)
        .field("pickemWinBoxAnimation", &RURUChallengeWheel::pickemWinBoxAnimation)
        .method("spinClicked", &RURUChallengeWheel::spinClicked)
        .method("OnPickSelected", &RURUChallengeWheel::OnPickSelected)
        .method("onPickSelectedScaleAnimComplete", &RURUChallengeWheel::onPickSelectedScaleAnimComplete);
}

// Characters sit on the odd slices 1 to 9, and any other index gives None. The enum's value serves
// as the index into the pools, effects and icon names, so its order must match those lists.
RURUChallengeWheel::CharacterEnum RURUChallengeWheel::characterOf(int sliceIndex)
{
    switch (sliceIndex) {
    case 1:
        return CharacterEnum::Miranda;
    case 3:
        return CharacterEnum::MrBig;
    case 5:
        return CharacterEnum::Carrie;
    case 7:
        return CharacterEnum::Samantha;
    case 9:
        return CharacterEnum::Charlotte;
    default:
        return CharacterEnum::None;
    }
}

// Has to cover the same slices as characterOf, since rollupAndEnd passes the same winIndex to
// both.
const char* RURUChallengeWheel::voiceOverOf(int sliceIndex)
{
    switch (sliceIndex) {
    case 1:
        return "WheelBonusCharacterMiranda1";
    case 3:
        return "WheelBonusCharacterBig1";
    case 5:
        return "WheelBonusCharacterCarrie1";
    case 7:
        return "WheelBonusCharacterSam1";
    case 9:
        return "WheelBonusCharacterCharlotte1";
    default:
        return "";
    }
}

void RURUChallengeWheel::init()
{
    wheelPick = CharacterWheelPools::readRound(wheelOutcome, "RURUChallengeWheel");
    // Without a round _didInit stays false, so update skips its own work.
    if (!wheelPick)
        return;
    CharacterWheelPools::writeSliceCredits(*wheelPick, wheelTexts);
    setActive(winBox, false);
    setActive(wheelWinBoxAnimation, false);
    CharacterWheelPools::showPools(progPool, BASE_PAYOUT_PAYTABLES, progressivePools);
    for (const Ref<Label>& reveal : reveals)
        reveal->setAlpha(0);
    unrevealedPicks = picks;
    FadeIn();
    Audio::switchMusicKey(Audio::soundMap("bonus_idle_bg"));
    Audio::stopMusic(MUSIC_FADE_OUT);
    shakeTimer = Random::range(MIN_TIME_BETWEEN_SHAKES, MAX_TIME_BETWEEN_SHAKES);
    _didInit = true;
}

float RURUChallengeWheel::stopAngle() const
{
    // The winning slice is known before the wheel turns: a winIndex of 3 stops it three slices
    // round. Without a round the angle is 0.
    return static_cast<float>(wheelPick ? wheelPick->winIndex : 0) * DEGREES_PER_SLICE;
}

void RURUChallengeWheel::startGame()
{
    ChallengeGame::startGame();
    showSpinButton();
}

void RURUChallengeWheel::showSpinButton()
{
    setActive(spinButton, true);
    if (!wheel)
        return;
    // The swipe gets the same stop angle and the same completion call as the button's spinner, so
    // either way in lands on the same slice.
    swipeableWheel = wheel->addComponent<SwipeableWheel>();
    swipeableWheel->init(wheel, stopAngle(), {this, &RURUChallengeWheel::onSwipeStarted},
        {this, &RURUChallengeWheel::onWheelSpinComplete}, wheelSprite);
}

void RURUChallengeWheel::removeSwipeToSpin()
{
    if (swipeableWheel)
        destroy(swipeableWheel);
    swipeableWheel = nullptr;
}

void RURUChallengeWheel::update()
{
    ChallengeGame::update();
    if (!_didInit)
        return;
    // Picks shake only while the pick'em is on screen, something is left to pick and the remaining
    // reveals have not begun.
    if (pickemParent && pickemParent->isActive() && !isRevealingPicks && !unrevealedPicks.empty()) {
        shakeTimer -= Time::delta();
        if (shakeTimer <= 0)
            shakeAPick();
    }
    if (wheelSpinner) {
        // updateWheel can end the spin and lead to onWheelSpinComplete, which clears wheelSpinner;
        // this second reference keeps the spinner alive until the call returns.
        const Shared<WheelSpinner> spinner = wheelSpinner;
        spinner->updateWheel();
    }
}

void RURUChallengeWheel::shakeAPick()
{
    const int count = unrevealedPicks.count();
    // The draw leaves out the last pick, so a second draw of the last one shaken moves on two places.
    int index = Random::range(0, std::max(1, count - 1));
    // With six picks the draw gives 0 to 4, and a repeated 3 becomes (3 + 2) % 6 = 5, the place
    // the draw cannot reach.
    if (index == lastRnd)
        index = (index + 2) % count;
    if (const Ref<SceneObject> pick = unrevealedPicks[index])
        Tween::shakeRotation(pick, {0, 0, 5}, {.time = SHAKE_TIME});
    lastRnd = index;
    shakeTimer = Random::range(MIN_TIME_BETWEEN_SHAKES, MAX_TIME_BETWEEN_SHAKES);
}

void RURUChallengeWheel::setAlpha(float alpha)
{
    if (spinBoxWhiteTexture)
        spinBoxWhiteTexture->setAlpha(alpha);
}

// Takes the alpha from 0.3 to 0 and then calls FadeOut, which takes it back up and calls this
// again. One call from init thus starts a pulse of one second that repeats.
void RURUChallengeWheel::FadeIn()
{
    Tween::value(sceneObject(), PULSE_HIGH, 0, {this, &RURUChallengeWheel::setAlpha},
        {.time = PULSE_TIME, .ease = Ease::Linear, .onComplete = {this, &RURUChallengeWheel::FadeOut}});
}

void RURUChallengeWheel::FadeOut()
{
    Tween::value(sceneObject(), 0, PULSE_HIGH, {this, &RURUChallengeWheel::setAlpha},
        {.time = PULSE_TIME, .ease = Ease::Linear, .onComplete = {this, &RURUChallengeWheel::FadeIn}});
}

Routine RURUChallengeWheel::spinClicked()
{
    if (hasSpun)
        co_return;
    // Set before the first wait, so another click during the animation's two seconds returns at
    // the top. The swipe is removed too, or a drag could start a second spin beside the button's.
    hasSpun = true;
    removeSwipeToSpin();
    co_yield StartCoroutine(playSpinClickedAnimaiton());
    // Created after the animation; update turns the wheel from its next call on, and the delegate
    // is called when the spin is complete.
    wheelSpinner = makeShared<WheelSpinner>(wheel, stopAngle(),
        Delegate<void()>{this, &RURUChallengeWheel::onWheelSpinComplete}, false, DECELERATION, 0, true, false);
}

void RURUChallengeWheel::onSwipeStarted()
{
    // Shuts out the button. The SwipeableWheel already has its stop angle and completion call, so
    // no WheelSpinner is made here, and the animation runs without being waited for.
    hasSpun = true;
    StartCoroutine(playSpinClickedAnimaiton());
}

// Lasts two seconds in all, 0.5 before the start effect and 1.5 after; spinClicked waits for the
// whole of it.
Routine RURUChallengeWheel::playSpinClickedAnimaiton()
{
    Audio::play(Audio::soundMap("wheel_spin_animation"));
    if (spinButton)
        CharacterWheelPools::setCollider(CommonSceneObject::findChild(spinButton, "Spin Button"), false);
    setActive(spinButton, false);
    setActive(winBox, true);
    setActive(topPointerAnimation, true);
    co_yield RuxoWaitForSeconds(0.5f);
    setActive(wheelStartAnimationTemplate, true);
    co_yield RuxoWaitForSeconds(1.5f);
}

void RURUChallengeWheel::onWheelSpinComplete()
{
    // Reached from either kind of spin, so one of the two objects is already null here;
    // removeSwipeToSpin allows for that.
    wheelSpinner = nullptr;
    removeSwipeToSpin();
    StartCoroutine(rollupAndEnd());
}

Routine RURUChallengeWheel::rollupAndEnd()
{
    setActive(winSliceAnimation, true);
    co_yield RuxoWaitForSeconds(2);
    setActive(winSliceAnimation, false);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t payout = wheelPick->wins[wheelPick->winIndex]->credits;
    // A slice with credits is paid here and ends the bonus; one without credits goes on to the
    // pick'em below.
    if (payout > 0) {
        setActive(wheelWinBoxAnimation, true);
        setActive(winLabel, true);
        setActive(winText, true);
        // Replaces the payout rather than adding to it, which fits a rollup that starts at 0.
        presenter->currentPayout = payout;
        if (winText)
            winText->setEnabled(true);
        co_yield StartCoroutine(SlotUtils::rollup(0, BonusGamePresenter::paidFor(presenter->currentPayout), winText));
        co_yield RuxoWaitForSeconds(0.5f);
        presenter->gameEnded();
        co_return;
    }
    const Shared<SlotOutcome> pickem =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, wheelPick->bonusGame, true, false);
    pickemOutcome = pickem ? makeShared<PickemOutcome>(pickem) : nullptr;
    Audio::play("BonusTaDaRURU");
    selectedCharacter = characterOf(wheelPick->winIndex);
    // With no pick'em or no character there is nothing to show, so the bonus is ended here;
    // otherwise the player would be left on a wheel that has already spun.
    if (!pickemOutcome || selectedCharacter == CharacterEnum::None) {
        logError("RURUChallengeWheel - rollupAndEnd - the character slice has no pick'em, so the bonus ends.");
        presenter->gameEnded();
        co_return;
    }
    Audio::play(voiceOverOf(wheelPick->winIndex), 1, 0, 0.5f);
    if (const Ref<SceneObject> effect = at(progressivePoolEffects, static_cast<int>(selectedCharacter)))
        CommonSceneObject::parentsFirstSetActive(effect, true);
    co_yield RuxoWaitForSeconds(1);
    showPickemGame();
}

void RURUChallengeWheel::showPickemGame()
{
    const int c = static_cast<int>(selectedCharacter);
    setActive(topPointerAnimation, false);
    CharacterWheelPools::payPicksAsTheyAre();
    setActive(pickemParent, true);
    setActive(wheelWinBoxAnimation, false);
    CharacterWheelPools::showChosenPool(progressivePools, c, progressiveAmountLabel);
    if (progressiveIcon)
        progressiveIcon->setSpriteName(CHARACTER_ICONS[c]);
    for (const Ref<Sprite>& item : progressiveItemIcons)
        item->setSpriteName(PROGRESSIVE_ITEM_ARRAY[c]);
    writePicksRemaining();
    if (progressiveWinLabel)
        progressiveWinLabel->setText(CreditsEconomy::convertCredits(0));
    Audio::switchMusicKey("BonusBgPt2RURU");
    Audio::stopMusic(MUSIC_FADE_OUT);
}

void RURUChallengeWheel::writePicksRemaining()
{
    CharacterWheelPools::writePicksRemaining(picksRemainingLabel, pickemOutcome);
}

void RURUChallengeWheel::OnPickSelected(Ref<SceneObject> button)
{
    if (pickClickedLock || !pickemOutcome || !picks.contains(button))
        return;
    // Held from the click to the end of revealItem's rollup, so picks are handled one at a time
    // and their rollups do not overlap.
    pickClickedLock = true;
    // Counted at the click, not at the reveal, so revealItem already finds the last pick included
    // in numPicksMade.
    if (++numPicksMade >= TOTAL_NUM_TRIES)
        endPicking();
    CharacterWheelPools::setCollider(button, false);
    Audio::play("BonusRegisterRURU01");
    // Shrinks the item to a hundredth of its size over half a second; the reveal starts from the
    // tween's completion.
    Tween::scaleTo(button, button->transform()->localScale() * 0.01f,
        {.time = SHRINK_TIME,
            .onComplete = Delegate<void()>{this, [this, button] { onPickSelectedScaleAnimComplete(button); }}});
}

void RURUChallengeWheel::endPicking()
{
    for (const Ref<Sprite>& item : progressiveItemIcons)
        CharacterWheelPools::setCollider(item->sceneObject(), false);
}

void RURUChallengeWheel::onPickSelectedScaleAnimComplete(Ref<SceneObject> button)
{
    StartCoroutine(revealItem(button));
}

Routine RURUChallengeWheel::revealItem(Ref<SceneObject> button)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t initialCredits = presenter->currentPayout;
    button->setActive(false);
    CharacterWheelPools::setCollider(button, false);
    // Looked up in picks and not in unrevealedPicks, which shrinks with each pick: reveals and
    // characterIconReveals are indexed in the order of picks.
    const int index = picks.indexOf(button);
    unrevealedPicks.remove(button);
    const Shared<PickemPick> pick = pickemOutcome->getNextEntry();
    setActive(pickemWinBoxAnimation, true);
    if (!pick) {
        // Without this release the early return would leave the remaining picks dead.
        pickClickedLock = false;
        co_return;
    }
    const Shared<LabelWrapper> winLabel = makeShared<LabelWrapper>(progressiveWinLabel);
    // An entry without a group pays its own credits; one with a group wins the chosen character's
    // pool. From 1000, an entry of 250 credits rolls the label up to 1250.
    if (pick->groupId.empty()) {
        const int64_t amount = CharacterWheelPools::creditsOf(*pick);
        CharacterWheelPools::reveal(at(reveals, index), CreditsEconomy::convertCredits(amount));
        presenter->currentPayout += amount;
        writePicksRemaining();
        co_yield RuxoWaitForEndOfFrame();
        // Rolls up plain payouts without paidFor, unlike the wheel's own rollup; showPickemGame
        // has called payPicksAsTheyAre beforehand.
        co_yield StartCoroutine(SlotUtils::rollup(initialCredits, presenter->currentPayout, winLabel, {}));
        if (numPicksMade >= TOTAL_NUM_TRIES)
            co_yield StartCoroutine(revealRemainingPicks());
        pickClickedLock = false;
        co_return;
    }
    const int c = static_cast<int>(selectedCharacter);
    if (progressiveRoot)
        progressiveRoot->play("wheel_pick_progressive_win");
    setActive(progressiveWinAnimation, true);
    CharacterWheelPools::reveal(at(reveals, index), "");
    presenter->currentPayout += progPool[c];
    if (const Ref<Sprite> icon = at(characterIconReveals, index)) {
        icon->sceneObject()->setActive(true);
        icon->setSpriteName(CHARACTER_ICONS[c]);
        icon->markChanged();
    }
    writePicksRemaining();
    co_yield RuxoWaitForEndOfFrame();
    co_yield StartCoroutine(SlotUtils::rollup(
        initialCredits, presenter->currentPayout, winLabel, {this, &RURUChallengeWheel::ProgressiveRollUpCallback}));
    // A pool of nothing rolls up from a value to itself, which tells no delegate, so its end is taken here too.
    ProgressiveRollUpCallback(presenter->currentPayout);
    pickClickedLock = false;
}

void RURUChallengeWheel::ProgressiveRollUpCallback(int64_t rollupValue)
{
    // Called by the rollup and once more by revealItem. From 1000 with a pool of 5000, values
    // under 6000 are ignored; the first call at 6000 hides progressiveWinAnimation, and a later
    // one finds it hidden and returns, so the remaining picks are revealed once.
    if (rollupValue < BonusGamePresenter::instance()->currentPayout || !progressiveWinAnimation
        || !progressiveWinAnimation->isActiveSelf())
        return;
    if (progressiveRoot)
        progressiveRoot->play("wheel_pick_progressive_win_return");
    setActive(progressiveWinAnimation, false);
    if (numPicksMade >= TOTAL_NUM_TRIES) {
        endPicking();
        StartCoroutine(revealRemainingPicks());
    }
}

Routine RURUChallengeWheel::revealRemainingPicks()
{
    co_yield RuxoWaitForSeconds(2.5f);
    // From here on update shakes no more picks.
    isRevealingPicks = true;
    // Puts each reveal into the first slot still hidden. When none is left, i is below 0 and the
    // loop only uses up the reveals that remain.
    for (Shared<PickemPick> reveal = pickemOutcome->getNextReveal(); reveal; reveal = pickemOutcome->getNextReveal()) {
        const int i = CharacterWheelPools::firstHiddenReveal(reveals);
        if (i < 0)
            continue;
        const Ref<Label> label = reveals[i];
        const Ref<SceneObject> slot = label->transform()->parent()->sceneObject();
        label->setColor(Color::grey());
        if (reveal->groupId.empty()) {
            // The item's picture gives way to the amount, while a pool entry below hides the pick
            // itself and shows a grey character icon.
            if (const Ref<Sprite> item = slot->componentInChildren<Sprite>())
                item->setEnabled(false);
            CharacterWheelPools::reveal(label, CreditsEconomy::convertCredits(CharacterWheelPools::creditsOf(*reveal)));
        } else {
            slot->setActive(true);
            CharacterWheelPools::reveal(label, "");
            setActive(at(picks, i), false);
            if (const Ref<Sprite> icon = at(characterIconReveals, i)) {
                icon->sceneObject()->setActive(true);
                icon->setSpriteName(CHARACTER_ICONS[static_cast<int>(selectedCharacter)]);
                icon->setColor(Color::grey());
                icon->markChanged();
            }
        }
        Audio::play(Audio::soundMap("reveal_not_chosen"));
        // There is no pause after the last slot, as the one-second wait below follows it.
        if (i != reveals.count() - 1)
            co_yield RuxoWaitForSeconds(0.5f);
    }
    co_yield RuxoWaitForSeconds(1);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
