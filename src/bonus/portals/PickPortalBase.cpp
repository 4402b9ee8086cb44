/*
 * Gathers the steps that pick-one bonus portals share, leaving the buttons and the reveal itself
 * to derived classes. The static helpers take the outcome, read the won bonus from it and deal the
 * kinds for the buttons; they need no portal object. Once input is enabled and the portal has
 * initialised, update() runs the nudges and the idle pick. A tap or an idle pick goes through
 * choiceSelected(), which closes the input and starts the derived class's coroutine. beginBonus()
 * then starts the bonus according to the flags on the outcome, which readWonBonus() sets.
 */
#include "bonus/portals/PickPortalBase.h"

#include "bonus/BonusGame.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CrosswordOutcome.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/collections/CommonDataStructures.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(PickPortalBase, ChallengeGame);

namespace {
using PortalType = PickPortalBase::PortalTypeEnum;
} // namespace

// Ties each string to a member for whatever looks it up by name, so renaming a member must not
// change its string. State that changes during play, such as portalType and isInputEnabled, is
// left out.
void PickPortalBase::describe(Description<PickPortalBase>& type)
{
    using P = PickPortalBase;
    type.method("choiceSelected", &P::choiceSelected)
        .field("bottomTextLabel", &P::bottomTextLabel)
        .field("objectsToHideOnPick", &P::objectsToHideOnPick)
        .field("objectsToShowOnPick", &P::objectsToShowOnPick)
        .field("portalPicksBackdrop", &P::portalPicksBackdrop)
        .field("portalPicksBackdropTextAnimator", &P::portalPicksBackdropTextAnimator)
        .field("backgroundAnimator", &P::backgroundAnimator)
        .field("objectsToHideForTransition", &P::objectsToHideForTransition)
        .field("hasCreditBonus", &P::hasCreditBonus)
        .field("bonusOutcomeType", &P::bonusOutcomeType)
        .field("CHALLENGE_OUTCOME_NAME", &P::CHALLENGE_OUTCOME_NAME)
        .field("FREESPIN_OUTCOME_NAME", &P::FREESPIN_OUTCOME_NAME)
        .field("CREDIT_OUTCOME_NAME", &P::CREDIT_OUTCOME_NAME)
        .field("FREESPIN_PORTAL_OVERRIDE_NAME", &P::FREESPIN_PORTAL_OVERRIDE_NAME)
        .field("CHALLENGE_LOCALIZATION_KEY", &P::CHALLENGE_LOCALIZATION_KEY)
        .field("FREESPIN_LOCALIZATION_KEY", &P::FREESPIN_LOCALIZATION_KEY)
        .field("minPickMeTime", &P::minPickMeTime)
        .field("maxPickMeTime", &P::maxPickMeTime)
        .field("PRE_REVEAL_PICK_ANIM_NAME", &P::PRE_REVEAL_PICK_ANIM_NAME)
        .field("POST_REVEAL_PICKING_ANIM_NAME", &P::POST_REVEAL_PICKING_ANIM_NAME)
        .field("POST_REVEAL_FREESPINS_ANIM_NAME", &P::POST_REVEAL_FREESPINS_ANIM_NAME)
        .field("REVEAL_PICKING_BACKGROUND_ANIM_NAME", &P::REVEAL_PICKING_BACKGROUND_ANIM_NAME)
        .field("REVEAL_FREESPINS_BACKGROUND_ANIM_NAME", &P::REVEAL_FREESPINS_BACKGROUND_ANIM_NAME)
        .field("PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME", &P::PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME)
        .field("PORTAL_PICKS_BACKDROP_TEXT_EXIT_ANIM_NAME", &P::PORTAL_PICKS_BACKDROP_TEXT_EXIT_ANIM_NAME)
        .field("POST_REVEAL_FADE_PICKED_PICKING_ANIM_NAME", &P::POST_REVEAL_FADE_PICKED_PICKING_ANIM_NAME)
        .field("POST_REVEAL_FADE_UNPICKED_PICKING_ANIM_NAME", &P::POST_REVEAL_FADE_UNPICKED_PICKING_ANIM_NAME)
        .field("POST_REVEAL_FADE_PICKED_FREESPINS_ANIM_NAME", &P::POST_REVEAL_FADE_PICKED_FREESPINS_ANIM_NAME)
        .field("POST_REVEAL_FADE_UNPICKED_FREESPINS_ANIM_NAME", &P::POST_REVEAL_FADE_UNPICKED_FREESPINS_ANIM_NAME)
        .field("POST_INTRO_VO_WAIT", &P::POST_INTRO_VO_WAIT)
        .field("WAIT_BEFORE_ENDING_PORTAL", &P::WAIT_BEFORE_ENDING_PORTAL)
        .field("REVEAL_PICKING_ANIM_LENGTH", &P::REVEAL_PICKING_ANIM_LENGTH)
        .field("REVEAL_FREESPINS_ANIM_LENGTH", &P::REVEAL_FREESPINS_ANIM_LENGTH)
        .field("REVEAL_NOT_SELECTED_ANIM_LENGTH", &P::REVEAL_NOT_SELECTED_ANIM_LENGTH)
        .field("PORTAL_VO_SOUND_KEY_DELAY", &P::PORTAL_VO_SOUND_KEY_DELAY)
        .field("REVEAL_BONUS_VO_SOUND_KEY_DELAY", &P::REVEAL_BONUS_VO_SOUND_KEY_DELAY)
        .field("REVEAL_OTHERS_SOUND_KEY_DELAY", &P::REVEAL_OTHERS_SOUND_KEY_DELAY);
}

void PickPortalBase::playIfMapped(const std::string& soundKey, float delay)
{
    // An empty key means no sound and returns before the sound map is asked.
    if (soundKey.empty() || !Audio::canSoundBeMapped(soundKey))
        return;
    // A delay of zero or less plays at once, so the default argument means no wait.
    if (delay > 0)
        Audio::playWithDelay(Audio::soundMap(soundKey), delay);
    else
        Audio::play(Audio::soundMap(soundKey));
}

List<PickPortalBase::PortalTypeEnum> PickPortalBase::dealPortalTypes(int buttonCount, bool hasCreditBonus)
{
    // The buttons that are not picked show the other kinds, in an order of chance.
    List<PortalType> kinds = {PortalType::PICKING, PortalType::FREESPINS};
    if (hasCreditBonus)
        kinds.push_back(PortalType::CREDITS);
    // One of each kind goes in first and random draws fill the rest. Five buttons without credits
    // give PICKING, FREESPINS and three draws from those two; three buttons with credits need no
    // draws.
    List<PortalType> dealt = kinds;
    for (int i = std::abs(buttonCount - kinds.count()); i > 0; --i)
        dealt.push_back(kinds[Random::range(0, kinds.count())]);
    // The shuffle has to come last, because until then the one-of-each kinds stand at the front in
    // a fixed order.
    CommonDataStructures::shuffleList(dealt);
    return dealt;
}

Shared<SlotOutcome> PickPortalBase::takePortalOutcome()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    // Exchanging the override for null uses it up, so the next call returns the spin's current
    // outcome unless another override has been set in between.
    Shared<SlotOutcome> outcome = baseGame->bonusGameOutcomeOverride
        ? std::exchange(baseGame->bonusGameOutcomeOverride, nullptr)
        : baseGame->getCurrentOutcome();
    // The flag is cleared on the shared outcome itself, not on a copy, so all its holders see the
    // change.
    outcome->isPortal = false;
    return outcome;
}

// The checks do not exclude each other: flags add up on the outcome while found is overwritten. An
// outcome with both a challenge and credits gets isChallenge and isCredit, and the result is
// CREDITS. The caller looks up the free spins itself and passes null when there are none.
PickPortalBase::PortalTypeEnum PickPortalBase::readWonBonus(
    const Shared<SlotOutcome>& outcome, const WonBonusNames& names, const Shared<SlotOutcome>& freeSpins)
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    PortalType found = PortalType::NONE;
    if (const Shared<SlotOutcome> challenge = SlotOutcome::getBonusGameOutcome(outcome, names.challenge)) {
        outcome->isChallenge = true;
        manager->outcomes.set(BonusGameType::CHALLENGE, createChallengeBonusData(names.challengeView, challenge));
        found = PortalType::PICKING;
    }
    // An empty credit name skips the search, which leaves isCredit, winAmount and the presenter's
    // setting as they were.
    if (!names.credit.empty()) {
        if (const Shared<SlotOutcome> credits = SlotOutcome::getBonusGameOutcome(outcome, names.credit)) {
            outcome->isCredit = true;
            const WheelOutcome wheel(credits);
            const Shared<WheelPick> first = wheel.lookAtNextEntry();
            // A wheel without a next entry wins 0, rather than reading credits through a null
            // pick.
            outcome->winAmount = first ? first->credits : 0;
            // The prize is already times the bet, so the presenter must not multiply it again.
            BonusGamePresenter::instance()->setPayoutTimesBet(SlotBaseGame::instance()->getCreditBonusValue());
            found = PortalType::CREDITS;
        }
    }
    if (freeSpins) {
        outcome->isGifting = true;
        manager->outcomes.set(BonusGameType::GIFTING, makeShared<FreeSpinsOutcome>(freeSpins));
        found = PortalType::FREESPINS;
        if (!names.freeSpinOverride.empty()) {
            manager->summaryScreenGameName = names.freeSpinOverride;
            // Without a catalogue entry the bonus stays as giftable as it was.
            if (const Shared<BonusGame> entry = BonusGame::find(names.freeSpinOverride))
                manager->isGiftable = entry->gift;
        }
    }
    return found;
}

// Passes the portal's own bonusOutcomeType to the static overload, which readWonBonus() calls
// directly with the view from its names.
Shared<BaseBonusGameOutcome> PickPortalBase::createChallengeBonusData(const Shared<SlotOutcome>& outcome)
{
    return createChallengeBonusData(bonusOutcomeType, outcome);
}

// Picks the class that wraps the challenge's outcome. The two wheel values build the same class
// and differ only in the extra constructor arguments. A value that matches no case falls out of
// the switch, is logged as a number and gives null.
Shared<BaseBonusGameOutcome> PickPortalBase::createChallengeBonusData(
    BonusGameDataTypeEnum bonusOutcomeType, const Shared<SlotOutcome>& outcome)
{
    switch (bonusOutcomeType) {
    case BonusGameDataTypeEnum::WheelOutcome:
        return makeShared<WheelOutcome>(outcome);
    case BonusGameDataTypeEnum::WheelOutcomeWithChildOutcomes:
        return makeShared<WheelOutcome>(outcome, false, 0, true);
    case BonusGameDataTypeEnum::PickemOutcome:
        return makeShared<PickemOutcome>(outcome);
    case BonusGameDataTypeEnum::NewBaseBonusOutcome:
        return makeShared<NewBaseBonusGameOutcome>(outcome);
    case BonusGameDataTypeEnum::CrosswordOutcome:
        return makeShared<CrosswordOutcome>(outcome);
    }
    logError("PickPortal::createChallengeBonusData() - Don't know how to handle bonusOutcomeType = "
        + toText(static_cast<int>(bonusOutcomeType)));
    return nullptr;
}

void PickPortalBase::update()
{
    ChallengeGame::update();
    // The controller exists only after startPickMe(), so it is tested together with the input.
    // Once a pick closes the input, no further nudge is started from here.
    if (isInputEnabled && _didInit && pickMeController)
        pickMeController->update();
    // Called on every frame, also while picks are closed, so that the idle timer is told about
    // both states.
    pickForAnIdleRun();
}

// An idle pick uses choiceSelected() just as a tap does, so it closes the input and runs the same
// reveal. When no choice comes back, nothing is picked and the portal keeps waiting for the
// player.
void PickPortalBase::pickForAnIdleRun()
{
    if (!choiceIdle.hasPassedWhile(isTakingPicks()))
        return;
    if (const Ref<SceneObject> choice = AutospinIdle::pickAmong(offeredChoices()))
        choiceSelected(choice);
}

// Replaces any earlier controller, so the nudges start afresh with the current minimum and maximum
// times. The callback calls the virtual pickMeAnimCallback(), which lets the derived portal decide
// what a nudge looks like.
void PickPortalBase::startPickMe()
{
    pickMeController.emplace(minPickMeTime, maxPickMeTime,
        CoroutineRepeater::CoroutineCallback(
            [self = Ref<PickPortalBase>(this)] { return self->pickMeAnimCallback(); }));
}

void PickPortalBase::choiceSelected(Ref<SceneObject> obj)
{
    if (!isInputEnabled)
        return;
    // Closed before the coroutine starts, so that a second tap returns at the check above instead
    // of starting a second reveal. The nudges and the idle pick depend on the same flag and stop
    // with it.
    isInputEnabled = false;
    // Showing comes before hiding, so an object that stands in both lists ends up hidden.
    showObjects(objectsToShowOnPick);
    hideObjects(objectsToHideOnPick);
    StartCoroutine(choiceSelectedCoroutine(obj));
}

// Empty entries are skipped, so a portal can leave some of its labels unset.
void PickPortalBase::writeBottomText(const std::string& text)
{
    for (const Ref<Label>& label : bottomTextLabel) {
        if (label)
            label->setText(text);
    }
}

// Needs bonusOutcome with its flags already set. Credits are tested first and return early,
// because they are handed to the base game and the bonus manager has no game to create for them.
void PickPortalBase::beginBonus()
{
    if (bonusOutcome->isCredit) {
        if (SlotBaseGame::instance())
            SlotBaseGame::instance()->goIntoBonus();
        else
            logError("There is no SlotBaseGame instance, can't start bonus game...");
        return;
    }
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // isGifting is not read here: an outcome that is neither credits nor a challenge starts as
    // gifting.
    manager->create(bonusOutcome->isChallenge ? "challenge" : "gifting");
    manager->show();
}

void PickPortalBase::showObjects(const List<Ref<SceneObject>>& objects)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->setActive(true);
    }
}

void PickPortalBase::hideObjects(const List<Ref<SceneObject>>& objects)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->setActive(false);
    }
}

} // namespace casino
