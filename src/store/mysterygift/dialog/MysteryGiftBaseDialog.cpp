/*
 * Runs a mystery gift from the first present to the payout. The server's picks are read in order:
 * a present may raise the bet and allow another pick, lead to a wheel or a scratch card, or go
 * straight to the summary. isWaitingForTouch gates the taps on the pieces; the tap routines clear
 * it and set it again when another tap is wanted. The multiplier is settled first, the total is
 * worked out as the fireball lands, and creditAndClose() pays once. Where an outcome is missing,
 * endWithWhatIsKnown() pays what has been gathered so far.
 */
#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"

#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickemButtonShakerMaster.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/Sharing.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Panel.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/layered/MultiSlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "store/mysterygift/common/BlinkingAmount.h"
#include "store/mysterygift/common/GiftFireball.h"
#include "store/mysterygift/common/GiftWin.h"
#include "store/mysterygift/common/UnchosenReveals.h"
#include "store/mysterygift/pieces/MysteryGiftBaseMatch.h"
#include "store/mysterygift/pieces/MysteryGiftBasePickem.h"
#include "store/mysterygift/sweetsurprize/SweetSurprizeDialog.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(MysteryGiftBaseDialog, GiftDialogBase);
REGISTER_RESET(MysteryGiftBaseDialog);

void MysteryGiftBaseDialog::describe(Description<MysteryGiftBaseDialog>& type)
{
    type.field("pickTransition", &MysteryGiftBaseDialog::pickTransition)
        .field("dialogPanel", &MysteryGiftBaseDialog::dialogPanel)
        .field("gameCommonParent", &MysteryGiftBaseDialog::gameCommonParent)
        .field("giftPickParent", &MysteryGiftBaseDialog::giftPickParent)
        .field("scratchParent", &MysteryGiftBaseDialog::scratchParent)
        .field("giftTemplate", &MysteryGiftBaseDialog::giftTemplate)
        .field("pickemGiftPositions", &MysteryGiftBaseDialog::pickemGiftPositions)
        .field("pickemShakerMaster", &MysteryGiftBaseDialog::pickemShakerMaster)
        .field("wheelWedgeLabels", &MysteryGiftBaseDialog::wheelWedgeLabels)
        .field("wheelHubAnimator", &MysteryGiftBaseDialog::wheelHubAnimator)
        .field("wheelSpinHint", &MysteryGiftBaseDialog::wheelSpinHint)
        .field("starTemplate", &MysteryGiftBaseDialog::starTemplate)
        .field("scratchStarPositions", &MysteryGiftBaseDialog::scratchStarPositions)
        .field("starShakerMaster", &MysteryGiftBaseDialog::starShakerMaster)
        .method("giftClicked", &MysteryGiftBaseDialog::giftClicked)
        .method("wheelClicked", &MysteryGiftBaseDialog::wheelClicked)
        .method("starClicked", &MysteryGiftBaseDialog::starClicked)
        .method("shareClicked", &MysteryGiftBaseDialog::shareClicked)
        .method("closeClicked", &MysteryGiftBaseDialog::closeClicked);
}

void MysteryGiftBaseDialog::showDialog(const Shared<JSON>& outcome, int64_t initialBet)
{
    // The presents are read through a WheelOutcome, one entry for each pick. The raw outcome
    // travels beside it under D::DATA, because findPremiumOutcome() later searches it for the
    // gift's own wheel or card.
    const auto presents = makeShared<WheelOutcome>(makeShared<SlotOutcome>(outcome), false, 0, false);
    const auto args = Dict::create(D::CUSTOM_INPUT, presents, D::BET_CREDITS, initialBet, D::DATA, outcome);
    // The gift has left the queue by now, so a background that fails to arrive only leaves its place empty: the gift
    // is still opened, and paid.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE,
        List<std::string>{SweetSurprizeDialog::MATCH_BG_PATH, SweetSurprizeDialog::PICKEM_BG_PATH,
            SweetSurprizeDialog::WHEEL_BG_PATH, SweetSurprizeDialog::INTRO_BG_PATH},
        args, false, true);
}

void MysteryGiftBaseDialog::resetStaticClassData()
{
    isShowing = false;
}

void MysteryGiftBaseDialog::init()
{
    isShowing = true;
    baseBetAmount = dialogArgs->getWithDefault(D::BET_CREDITS, int64_t{0});
    // A bet of 0 means the caller gave none, so the running game's bet is used. With no game
    // either, it stays 0 and every total comes out as 0.
    if (baseBetAmount == 0) {
        if (const Held<SlotBaseGame> baseGame = SlotBaseGame::instance())
            baseBetAmount = baseGame->betAmount();
    }
    setBetLabels();
    SafeSet::labelText(bottomMultiplierLabel, "");
    SafeSet::labelText(bottomWinAmountLabel, "");

    layOutPieces(giftTemplate, pickemGiftPositions, pickemShakerMaster, pickemGifts);
    // This list shrinks as presents are tapped or revealed, while pickemGifts keeps them all.
    unrevealedGifts = pickemGifts;

    const Value input = dialogArgs->getWithDefault(D::CUSTOM_INPUT, nullptr);
    // The kind is checked before the value is taken, so a missing or different argument gives
    // null. The first tap then finds no pick and ends the gift through endWithWhatIsKnown().
    giftPickOutcome = input.is<Shared<WheelOutcome>>() ? input.as<Shared<WheelOutcome>>() : nullptr;
    const Value given = dialogArgs->getWithDefault(D::DATA, nullptr);
    const Shared<JSON> gift = given.is<Shared<JSON>>() ? given.as<Shared<JSON>>() : nullptr;
    giftOutcome = gift ? makeShared<SlotOutcome>(gift) : nullptr;

    const bool mayShare = SlotsPlayer::isFacebookUser() || Sharing::isAvailable();
    SafeSet::labelText(collectButtonLabel, Localize::textUpper(mayShare ? "collect_amp_share" : "collect"));

    if (pickTransition)
        pickTransition->sceneObject()->setActive(false);
    // Nothing playable shows until fadeInAfterTransition() switches the first screen on.
    hideGameScreens();
    SafeSet::sceneObjectActive(summaryParent, false);
    Audio::play(initSound);
}

// Fills `pieces` with the template followed by copies of it, one for each position after the
// first. Five positions give the template and four copies numbered 1 to 4; positions[0] is not
// read. A null template leaves the list empty, and an empty list of positions still yields the
// template. The presents and the stars are both laid out this way.
template <typename Piece>
void MysteryGiftBaseDialog::layOutPieces(const Ref<Piece>& pieceTemplate, const List<Ref<Transform>>& positions,
    const Ref<PickemButtonShakerMaster>& shaker, List<Ref<Piece>>& pieces)
{
    pieces.clear();
    if (!pieceTemplate)
        return;
    // The template is the first piece, where the editor put it; only the copies are told their place.
    pieces.push_back(pieceTemplate);
    if (shaker && pieceTemplate->animator)
        shaker->addAnimator(pieceTemplate->animator);
    const Ref<Transform> parent = pieceTemplate->transform()->parent();
    for (int k = 1; k < positions.count(); ++k) {
        const Ref<SceneObject> copy = instantiate(pieceTemplate->sceneObject(), parent);
        copy->transform()->setLocalScale({1, 1, 1});
        copy->transform()->setPosition(positions[k]->position());
        const Ref<Piece> piece = copy->template component<Piece>();
        piece->setup(k);
        pieces.push_back(piece);
        if (shaker && piece->animator)
            shaker->addAnimator(piece->animator);
    }
}

void MysteryGiftBaseDialog::hideGameScreens()
{
    // The summary is not in this list: init() hides it and showSummary() shows it after these have
    // gone.
    for (const Ref<SceneObject>& screen : {gameCommonParent, giftPickParent, wheelParent, scratchParent})
        SafeSet::sceneObjectActive(screen, false);
}

void MysteryGiftBaseDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    StartCoroutine(fadeInAfterTransition());
}

Routine MysteryGiftBaseDialog::fadeInAfterTransition()
{
    if (pickTransition) {
        pickTransition->sceneObject()->setActive(true);
        co_yield nextFrame;
        // Ends a quarter of a second before the transition does, so that the game fades in under
        // its tail: a clip of 2 s is waited on for 1.75 s. A clip shorter than 0.25 s gives no
        // wait instead of a negative one.
        co_yield WaitSeconds{std::max(pickTransition->currentLength() - 0.25f, 0.0f)};
    }

    // Made transparent before the screens are switched on, or they would flash at full strength
    // for a moment.
    if (dialogPanel)
        dialogPanel->setAlpha(0);
    SafeSet::sceneObjectActive(gameCommonParent, true);
    SafeSet::sceneObjectActive(giftPickParent, true);
    Audio::playMusic(pickAPresentBG, 2, 0, true);
    const float fadeStart = Time::gameTime();
    while (Time::gameTime() - fadeStart < 0.25f) {
        // Four times the elapsed time reaches 1 at 0.25 s; after 0.1 s the alpha is 0.4.
        if (dialogPanel)
            dialogPanel->setAlpha(4 * (Time::gameTime() - fadeStart));
        co_yield nextFrame;
    }

    // The loop's last step falls short of full alpha by up to a frame, so the end value is set
    // outright.
    if (dialogPanel)
        dialogPanel->setAlpha(1);
    if (pickTransition)
        pickTransition->sceneObject()->setActive(false);
    // Taps on the presents are ignored until this point.
    isWaitingForTouch = true;
}

void MysteryGiftBaseDialog::giftClicked(Ref<SceneObject> go)
{
    if (isWaitingForTouch)
        StartCoroutine(revealGiftPick(go));
}

void MysteryGiftBaseDialog::wheelClicked()
{
    if (!isWaitingForTouch)
        return;
    // The hint asks for the tap just taken; it would mislead over the turning wheel and its summary.
    SafeSet::sceneObjectActive(wheelSpinHint, false);
    StartCoroutine(spinWheel());
}

void MysteryGiftBaseDialog::starClicked(Ref<SceneObject> go)
{
    if (isWaitingForTouch)
        StartCoroutine(revealStarPick(go));
}

Routine MysteryGiftBaseDialog::revealGiftPick(Ref<SceneObject> go)
{
    isWaitingForTouch = false;
    if (pickemShakerMaster)
        pickemShakerMaster->setDisableShaking(true);
    // The flag alone would not do: it is set again for another round, and an opened present must
    // not be tapped a second time.
    if (const Ref<TouchArea> area = go->component<TouchArea>())
        area->setEnabled(false);

    const Ref<MysteryGiftBasePickem> piece = go->component<MysteryGiftBasePickem>();
    // Taken out before the other presents are revealed, so that no second content is shown on the
    // one the player opened.
    unrevealedGifts.remove(piece);
    // The pick depends on how many were made before, not on which present was tapped; the tap only
    // chooses where it is shown.
    const Shared<WheelPick> pick = giftPickOutcome ? giftPickOutcome->getNextEntry() : nullptr;
    if (!pick) {
        endWithWhatIsKnown("MysteryGiftBaseDialog: there is no present pick left in the outcome.");
        co_return;
    }
    // Added, not multiplied: from the starting 1, two picks of 1 give 2 and then 3. It is raised
    // before the fireball flies, because setBetLabels() reads it on landing.
    betMultiplier += pick->multiplier;

    // A pick that allows another round takes this sound even if it also names a bonus game, just
    // as the flow below tests canContinue first.
    if (pick->canContinue)
        Audio::play(revealDobuleRePick);
    else if (!pick->bonusGame.empty())
        Audio::play(revealPremium);
    else
        Audio::play(pickPresent);
    co_yield StartCoroutine(piece->pick(pick));

    if (pick->canContinue) {
        // The other presents stay closed; the next tap opens the next round.
        co_yield StartCoroutine(
            flyFireball(go->transform(), bottomTotalBetLabel ? bottomTotalBetLabel->transform() : nullptr,
                {this, &MysteryGiftBaseDialog::setBetLabels}));
        isWaitingForTouch = true;
        co_return;
    }

    co_yield StartCoroutine(revealAllGifts(pick));
    // For a plain present this is the final multiplier. A wheel or a matched star replaces it
    // later; if the wheel or card cannot be found, this value is what endWithWhatIsKnown() pays
    // with.
    multiplier = pick->baseCredits;
    if (pick->bonusGame == WHEEL_BONUS_GAME || pick->bonusGame == SCRATCH_BONUS_GAME) {
        if (pick->bonusGame == WHEEL_BONUS_GAME)
            goToWheelGame();
        else
            goToScratchGame();
        isWaitingForTouch = true;
        co_return;
    }

    // Reached only by a present with neither another round nor one of the two games; its
    // multiplier flies from the present to the bar below.
    co_yield StartCoroutine(
        flyFireball(go->transform(), bottomMultiplierLabel ? bottomMultiplierLabel->transform() : nullptr,
            {this, &MysteryGiftBaseDialog::setMultiplierLabel}));
    co_yield StartCoroutine(showSummary());
}

Routine MysteryGiftBaseDialog::revealAllGifts(Shared<WheelPick> pick)
{
    // The reveal step is handed nothing but a number, so the pick and the order of its contents
    // are kept in members for revealNextGift().
    revealingPick = pick;
    revealingIndexes.clear();
    for (int i = 0; i < pick->wins.count(); ++i) {
        // The wins include the content the player got, which is already on show. With five wins
        // and a winIndex of 2, the list becomes 0, 1, 3, 4.
        if (i != pick->winIndex)
            revealingIndexes.push_back(i);
    }
    revealWait = makeShared<SkippableWait>();
    co_yield StartCoroutine(UnchosenReveals::run(this,
        {.count = revealingIndexes.count(),
            .reveal = {this, &MysteryGiftBaseDialog::revealNextGift},
            .sound = Audio::soundMap("reveal_not_chosen"),
            .tooManyWarning = "Found more mystery gift reveals than gifts to reveal them with.",
            .wait = revealWait}));
    co_yield WaitSeconds{TIME_AFTER_REVEALS};
}

bool MysteryGiftBaseDialog::revealNextGift(int index)
{
    if (unrevealedGifts.empty())
        return false;
    const Ref<MysteryGiftBasePickem> piece = unrevealedGifts.takeAt(0);
    // The step's number counts reveals, not wins, so it goes through the list: with 0, 1, 3, 4,
    // step 2 shows win 3. Which closed present shows it does not matter, so the first one left is
    // taken.
    piece->reveal(revealingPick->wins[revealingIndexes[index]]);
    return true;
}

Shared<SlotOutcome> MysteryGiftBaseDialog::findPremiumOutcome(const std::string& bonusGame) const
{
    const auto search = [&](const Shared<SlotOutcome>& outcome) {
        return SlotOutcome::getBonusGameOutcome(outcome, bonusGame, false, true);
    };
    // The gift that opened the dialog holds its own wheel or card, which the server has paid. The places below may
    // have moved on by the time the present is picked (the race's next stop leaves no reward outcome, a later spin
    // has its own), or hold another gift of the same spin.
    if (const Shared<SlotOutcome> own = search(giftOutcome))
        return own;
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Shared<SlotOutcome> spin = baseGame ? baseGame->outcome : nullptr;
    const Shared<SlotOutcome> reward = Quest::rewardOutcome ? makeShared<SlotOutcome>(Quest::rewardOutcome) : nullptr;

    // The wheel is looked for in the quest's reward, then in the current bonus, then in the spin,
    // and a miss in one place leads on to the next.
    if (bonusGame == WHEEL_BONUS_GAME) {
        Shared<SlotOutcome> found = search(reward);
        if (!found)
            found = search(BonusGameManager::currentBonusGameOutcome);
        return found ? found : search(spin);
    }
    // For the card, a quest reward settles the search: if it does not hold the card, the answer is
    // null and the places below are not tried.
    if (reward)
        return search(reward);
    // A machine of several games keeps the gift on its spin; others look at the bonus under way first.
    if (ReelGame::activeGame().as<MultiSlotBaseGame>())
        return search(spin);
    // The bonus under way is not always the one that brought the gift: a plain spin leaves the last bonus's outcome
    // there, and then the card lies on the spin itself.
    const Shared<SlotOutcome> found = search(BonusGameManager::currentBonusGameOutcome);
    return found ? found : search(spin);
}

void MysteryGiftBaseDialog::goToWheelGame()
{
    Audio::playMusic(wheelPreSpin, 2, 0, true);
    // Both checks come before the multiplier or the screens change, so a failure still leaves the
    // present's own multiplier to be paid.
    const Shared<SlotOutcome> found = findPremiumOutcome(WHEEL_BONUS_GAME);
    if (!found) {
        endWithWhatIsKnown("MysteryGiftBaseDialog.goToWheelGame() : base bonus game outcome is null.");
        return;
    }
    wheelOutcome = makeShared<WheelOutcome>(found, false, 0, false);
    wheelPick = wheelOutcome->getNextEntry();
    // spinOntoWinningWedge() uses winIndex on the labels without checking it again, so the range
    // is settled here: with eight labels, 0 to 7 pass.
    if (!wheelPick || wheelPick->winIndex < 0 || wheelPick->winIndex >= wheelWedgeLabels.count()) {
        endWithWhatIsKnown("MysteryGiftBaseDialog.goToWheelGame() : the wheel's outcome names no wedge of the wheel.");
        return;
    }
    multiplier = wheelPick->baseCredits;
    // Stops at the shorter of the two lists, so that extra wins or extra labels are left alone.
    for (int i = 0; i < wheelPick->wins.count() && i < wheelWedgeLabels.count(); ++i) {
        if (wheelWedgeLabels[i])
            wheelWedgeLabels[i]->setText(
                CommonText::makeVertical(Localize::text("{0}X", wheelPick->wins[i]->baseCredits)));
    }
    SafeSet::sceneObjectActive(giftPickParent, false);
    SafeSet::sceneObjectActive(wheelParent, true);
    SafeSet::sceneObjectActive(wheelSpinHint, true);
    if (wheelHubAnimator)
        wheelHubAnimator->play("wheel_hub_pickme");
}

Routine MysteryGiftBaseDialog::spinWheel()
{
    isWaitingForTouch = false;
    if (wheelHubAnimator)
        wheelHubAnimator->play("wheel_hub_q_mark");
    co_yield StartCoroutine(spinOntoWinningWedge(WheelMotion::USUAL_DECELERATION, "", false));
}

// Turns the wheel to the winning wedge, sends the wedge's multiplier to the bar and goes on to the
// summary. An empty landingState leaves the hub as it is. stopsSpinnersOwnSound chooses which
// slowing sound is faded at the stop: the one the spinner names, or the usual one. goToWheelGame()
// must have set wheelPick first.
Routine MysteryGiftBaseDialog::spinOntoWinningWedge(
    float deceleration, std::string landingState, bool stopsSpinnersOwnSound)
{
    Audio::playMusic(wheelSlowDown, 2, 0, false);
    // The angle grows by one slice for each wedge, with wedge 0 at no turn: if a slice were 45
    // degrees, winIndex 3 would give 135.
    const float target = static_cast<float>(wheelPick->winIndex) * wheelDegreesPerSlice();
    // The callback is left empty because the routine itself waits for the stop on the next line.
    const auto spinner = makeShared<WheelSpinner>(wheelSpin, target, Delegate<void()>{}, false, deceleration, 0, true);
    co_yield StartCoroutine(spinner->waitToStop());

    if (wheelHubAnimator && !landingState.empty())
        wheelHubAnimator->play(landingState);
    Audio::play(wheelStops);
    const std::string slowing = stopsSpinnersOwnSound ? spinner->getDecelSound() : std::string("wheel_decelerate");
    // The slowing sound may outlast the turn, so it is faded over 0.3 s if it is still playing.
    if (const Ref<PlayingAudio> playing = Audio::findPlayingAudio(slowing))
        Audio::stopSound(playing, 0.3f);

    // The index is in range by the check in goToWheelGame(), but the label there may be unset,
    // hence the test below.
    const Ref<LabelWrapperComponent> wedge = wheelWedgeLabels[wheelPick->winIndex];
    co_yield StartCoroutine(flyFireball(wedge ? wedge->transform() : nullptr,
        bottomMultiplierLabel ? bottomMultiplierLabel->transform() : nullptr,
        {this, &MysteryGiftBaseDialog::setMultiplierLabel}));
    co_yield StartCoroutine(showSummary());
}

void MysteryGiftBaseDialog::goToScratchGame()
{
    Audio::playMusic(pickAStarBG, 2, 0, true);
    const Shared<SlotOutcome> found = findPremiumOutcome(SCRATCH_BONUS_GAME);
    if (!found) {
        endWithWhatIsKnown("MysteryGiftBaseDialog.goToScratchGame() : the scratch card's outcome is missing.");
        return;
    }
    // No multiplier is set here, unlike for the wheel: it is known only once two stars match. The
    // stars are laid out now, not in init(), as many gifts never reach the card.
    scratchOutcome = makeShared<PickemOutcome>(found);
    layOutPieces(starTemplate, scratchStarPositions, starShakerMaster, scratchStars);
    unrevealedStars = scratchStars;
    SafeSet::sceneObjectActive(giftPickParent, false);
    SafeSet::sceneObjectActive(scratchParent, true);
}

Routine MysteryGiftBaseDialog::revealStarPick(Ref<SceneObject> go)
{
    isWaitingForTouch = false;
    Audio::play(pickAStar);
    if (const Ref<TouchArea> area = go->component<TouchArea>())
        area->setEnabled(false);
    const Ref<MysteryGiftBaseMatch> star = go->component<MysteryGiftBaseMatch>();
    unrevealedStars.remove(star);
    // Only the opened star stops shaking; the others go on inviting a tap until the card ends.
    if (starShakerMaster && star->animator)
        starShakerMaster->removeAnimator(star->animator);

    // As with the presents, the server's order decides the value, whichever star is tapped.
    const Shared<PickemPick> pick = scratchOutcome ? scratchOutcome->getNextEntry() : nullptr;
    if (!pick) {
        endWithWhatIsKnown("MysteryGiftBaseDialog: the scratch card has no pick left for this star.");
        co_return;
    }
    co_yield StartCoroutine(star->pick(pick));

    // The keys of scratchPicks are the values seen so far. For picks of 5, 10 and 5, the first two
    // are recorded and wait for another tap; the third finds 5 already there and ends the card
    // with a multiplier of 5.
    if (!scratchPicks.contains(pick->baseCredits)) {
        scratchPicks.set(pick->baseCredits, true);
        isWaitingForTouch = true;
        co_return;
    }
    // The second star of a value ends the card on it.
    multiplier = pick->baseCredits;
    if (starShakerMaster)
        starShakerMaster->setDisableShaking(true);
    // The closed stars open before the fireball flies, so the multiplier lands only when the whole
    // card has been seen.
    co_yield StartCoroutine(revealAllStars());
    co_yield StartCoroutine(
        flyFireball(go->transform(), bottomMultiplierLabel ? bottomMultiplierLabel->transform() : nullptr,
            {this, &MysteryGiftBaseDialog::setMultiplierLabel}));
    co_yield StartCoroutine(showSummary());
}

Routine MysteryGiftBaseDialog::revealAllStars()
{
    revealWait = makeShared<SkippableWait>();
    co_yield StartCoroutine(UnchosenReveals::run(this,
        {.count = scratchOutcome->revealCount(),
            .reveal = {this, &MysteryGiftBaseDialog::revealNextStar},
            .sound = Audio::soundMap("reveal_not_chosen"),
            .tooManyWarning = "Found more mystery gift star reveals than stars to reveal them with.",
            .wait = revealWait}));
    co_yield WaitSeconds{TIME_AFTER_REVEALS};
}

bool MysteryGiftBaseDialog::revealNextStar(int index)
{
    if (unrevealedStars.empty())
        return false;
    // Each call moves on to the next reveal in the outcome, so the step's number is not needed.
    // The empty test comes first, so that no reveal is used up without a star to show it.
    unrevealedStars.takeAt(0)->reveal(scratchOutcome->getNextReveal());
    return true;
}

Routine MysteryGiftBaseDialog::flyFireball(Ref<Transform> from, Ref<Transform> to, GenericDelegate explodeCallback)
{
    // No landing sound is passed, since setMultiplierLabel() plays its own as the callback. The
    // sparkles are put away afterwards, ready for the next flight in the same gift.
    co_yield StartCoroutine(GiftFireball::fly({.fireball = fireball,
        .sparkleExplosion = sparkleExplosion,
        .from = from,
        .to = to,
        .startSound = multiplierMove,
        .explodeCallback = explodeCallback,
        .hidesExplosion = true}));
}

// Runs as the fireball lands, so the multiplier must be final before the flight starts. It also
// brings the win up to date, so both change on screen together.
void MysteryGiftBaseDialog::setMultiplierLabel()
{
    Audio::play(revealMultiplier);
    // Timed from now to start one second after the first sound ends: a clip of 2 s puts it at 3 s.
    Audio::playWithDelay(multiplierLandEnding, Audio::getAudioClipLength(revealMultiplier) + 1.0f);
    SafeSet::labelText(summaryMultiplierLabel, Localize::text("{0}X", CommonText::formatNumber(multiplier)));
    SafeSet::labelText(bottomMultiplierLabel, CommonText::formatNumber(multiplier));
    setTotalWin();
}

void MysteryGiftBaseDialog::setTotalWin()
{
    // A bet of 100, a bet multiplier of 2 and a multiplier of 25 make 5000. The labels show the
    // converted amount, while totalWin keeps the plain one for the payout.
    totalWin = GiftWin::total(baseBetAmount, betMultiplier, multiplier);
    const std::string amount = CreditsEconomy::convertCredits(totalWin, true);
    SafeSet::labelText(bottomWinAmountLabel, amount);
    SafeSet::labelText(summaryWinAmountLabel, amount);
}

Routine MysteryGiftBaseDialog::showSummary()
{
    Audio::play(summaryFanfare);
    // Reported before anything is shown, so the batch is known by the time the player can collect.
    // Without an identifier only the warning is logged, and the summary and the credit go ahead.
    if (BonusGamePresenter::HasBonusGameIdentifier())
        reportSummarySeen(BonusGamePresenter::NextBonusGameIdentifier());
    else
        logWarning("Not sure how we got to a mystery gift summary screen without an eventID. Maybe the server didn't "
                   "send it down earlier?");

    hideGameScreens();
    // The values are hidden before their parent is shown, or all three would appear at once
    // instead of one after another.
    for (const Ref<RichText>& label : {summaryTotalBetLabel, summaryMultiplierLabel, summaryWinAmountLabel}) {
        if (label)
            label->sceneObject()->setActive(false);
    }
    SafeSet::sceneObjectActive(collectButton, false);
    SafeSet::sceneObjectActive(summaryParent, true);
    co_yield WaitSeconds{SUMMARY_DELAY};

    const std::string revealSound = Audio::soundMap("bonus_summary_reveal_value");
    for (const Ref<RichText>& label : {summaryTotalBetLabel, summaryMultiplierLabel, summaryWinAmountLabel}) {
        Audio::play(revealSound);
        if (label)
            label->sceneObject()->setActive(true);
        // The win is the last value, so no pause follows it and the blinking starts at once. A
        // label that is unset still takes its sound and its pause.
        if (label != summaryWinAmountLabel)
            co_yield WaitSeconds{SUMMARY_DELAY};
    }
    SafeSet::sceneObjectActive(collectButton, !Sharing::isAvailable());
    // This never returns, so neither does showSummary() nor a routine that waits on it: a step
    // placed after this line would not run. The blinking goes on until the dialog's routines stop.
    co_yield StartCoroutine(BlinkingAmount::blink(summaryWinAmountLabel));
}

void MysteryGiftBaseDialog::closeClicked()
{
    creditAndClose();
}

void MysteryGiftBaseDialog::shareClicked()
{
    // The post carries the same total that is then credited, and sharing leads to the same payout
    // as closing.
    if (SlotsPlayer::isFacebookUser())
        FacebookFeed::postPlayBonus("mystery_gift", totalWin);
    creditAndClose();
}

void MysteryGiftBaseDialog::endWithWhatIsKnown(const std::string& error)
{
    logError(error);
    // No fireball has landed on this path, so the total is worked out here from the multipliers as
    // they stand. If the very first pick is missing, both are still 1 and a bet of 100 pays 100.
    // The summary is skipped, and with it the report to the server.
    setTotalWin();
    creditAndClose();
}

void MysteryGiftBaseDialog::creditAndClose()
{
    // A second tap while the dialog slides away must not pay the gift again.
    if (std::exchange(hasCredited, true))
        return;
    // The server pays the gift when it hears that the summary was seen, and tells its balance in that reply.
    creditWin("mystery gift", true);
    // Handed the win just credited, and started before the dialog is closed.
    StartCoroutine(RaceToRichesMapDialog::reShowIfNecessary(totalWin));
    Dialog::close(this);
}

void MysteryGiftBaseDialog::close()
{
    // The music of whichever stage was reached fades over two seconds. Clearing the flag here
    // undoes what init() set, so every way of closing must pass through this method.
    Audio::stopMusic(2.0f);
    isShowing = false;
}

} // namespace casino
