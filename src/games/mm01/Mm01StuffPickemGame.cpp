/*
 * Runs one round of picks whose round number is the chosen dancer's number, 1 to 5. init sets the
 * round up and turns the input on; a pick then goes through
 * creditsOrAdvanceOrJackpotEndButtonPressedCoroutine, which branches on the entry's group id. A
 * save leaves its credits in creditsFromJackpot and opens the turntable, which calls
 * updateJackpotValue and then onReturnFromTurntable when play comes back. dancerEnum has to be set
 * before init, and hasGameEnded is what makes hasMorePicksThisGame answer no.
 */
#include "games/mm01/Mm01StuffPickemGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "games/mm01/Mm01TurntablePickemGame.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Mm01StuffPickemGame, GenericPickemOutcomePickemGame);

// Indexed by currentStage directly, so slot 0 only fills the place before Mike. Round 4 reads M4
// here, and revealM4 and revealM4Gray in the two lists below.
const List<std::string> Mm01StuffPickemGame::DANCER_ANIM_NAMES{"", "M1", "M2", "M3", "M4", "M5"};
const List<std::string> Mm01StuffPickemGame::PICKED_JACKPOT_ANIM_NAMES{
    "", "revealM1", "revealM2", "revealM3", "revealM4", "revealM5"};
const List<std::string> Mm01StuffPickemGame::UNPICKED_JACKPOT_ANIM_NAMES{
    "", "revealM1Gray", "revealM2Gray", "revealM3Gray", "revealM4Gray", "revealM5Gray"};

namespace {

// True for 1 to 5. None (-1), Dancer (0) and Turntable (6) fail, which keeps init from indexing
// the name lists with a negative number or past their last slot, 5.
bool isDancerRound(int stage)
{
    return stage >= static_cast<int>(Mm01StuffPickemGame::DancerEnum::Mike)
        && stage <= static_cast<int>(Mm01StuffPickemGame::DancerEnum::Tito);
}

} // namespace

void Mm01StuffPickemGame::describe(Description<Mm01StuffPickemGame>& type)
{
    type.field("characterAnimator", &Mm01StuffPickemGame::characterAnimator)
        .field("turntableAnchor", &Mm01StuffPickemGame::turntableAnchor)
        .field("turntableTemplate", &Mm01StuffPickemGame::turntableTemplate)
        .field("jackpotAnimator", &Mm01StuffPickemGame::jackpotAnimator)
        .method("onReturnFromTurntable", &Mm01StuffPickemGame::onReturnFromTurntable);
}

void Mm01StuffPickemGame::init(const Shared<PickemOutcome>& passedOutcome)
{
    currentStage = static_cast<int>(dancerEnum);
    outcomeType = BonusOutcomeTypeEnum::PickemOutcomeType;
    defaultPickmeAnimName = pickMeAnimName;
    initPickingRounds();
    initButtons();
    PickingGame::init(passedOutcome);
    initStage();
    sceneObject()->setActive(true);
    if (isDancerRound(currentStage)) {
        playState(characterAnimator, DANCER_ANIM_NAMES[currentStage]);
        // The jackpot's reveal states differ by dancer, so they are written into the round's
        // record before the input comes on and a pick copies that record. A round without a record
        // is left alone.
        if (RoundAnimationNames* names = roundEntry(animationNamesByRound)) {
            names->REVEAL_PICKED_SPECIAL1_ANIM_NAME = PICKED_JACKPOT_ANIM_NAMES[currentStage];
            names->REVEAL_UNPICKED_SPECIAL1_ANIM_NAME = UNPICKED_JACKPOT_ANIM_NAMES[currentStage];
        }
    }
    // This is the running total that updateJackpotValue raises, so it has to start from the
    // round's own jackpot.
    currentJackpotAmount = jackpotCredits;
    inputEnabled = true;
    becomeInstance();
}

void Mm01StuffPickemGame::onReturnFromTurntable()
{
    inputEnabled = true;
    becomeInstance();
}

void Mm01StuffPickemGame::continueToNextStage(bool keepShowingCurrentStage)
{
    // currentStage is not advanced, so the round's names, sounds and delays still apply when the
    // player comes back. A round outside 1 to 5, or a missing template, opens nothing.
    if (!isDancerRound(currentStage) || !turntableTemplate)
        return;
    turntableObject = instantiate(turntableTemplate, turntableAnchor ? turntableAnchor->transform() : nullptr);
    turntableObject->transform()->setLocalPosition({0, 0, 0});
    turntableObject->transform()->setLocalScale({1, 1, 1});
    turntableObject->setActive(true);
    if (const Ref<Mm01TurntablePickemGame> turntable = turntableObject->component<Mm01TurntablePickemGame>()) {
        // Set before init, because the turntable's init takes the outcome and the current pick
        // from here.
        turntable->stuffPickemGame = this;
        turntable->init();
    }
}

void Mm01StuffPickemGame::updateJackpotValue(int64_t creditsToAdd)
{
    // Pays what the save left in creditsFromJackpot, started but not waited for. With a jackpot of
    // 1000, a save worth 200 and creditsToAdd of 500, 200 is paid now and jackpotCredits becomes
    // 1500, the sum that a later JACKPOT pick pays.
    StartCoroutine(addCredits(creditsFromJackpot));
    currentJackpotAmount += creditsToAdd;
    jackpotCredits = currentJackpotAmount;
    if (jackpotAnimator)
        jackpotAnimator->play(JACKPOT_UPDATE_ANIMATION);
    for (const Ref<Label>& label : jackpotLabels) {
        if (label)
            label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(currentJackpotAmount), true));
    }
    Audio::play(ADVANCE_JACKPOT_SOUND);
}

Routine Mm01StuffPickemGame::creditsOrAdvanceOrJackpotEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    const Shared<PickemPick> entry = pickData.as<PickemPick>();
    const int64_t credits = entry ? entry->credits : 0;
    const std::string group = entry ? entry->groupId : std::string();
    const Ref<Animator> animator = pick ? pick->animator : nullptr;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);

    if (group == "JACKPOT") {
        playState(animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_VO_SOUND_DELAY);
        co_yield StartCoroutine(waitForState(animator));
        if (stageObjects.hasIndex(currentStage) && stageObjects[currentStage])
            stageObjects[currentStage]->setActive(true);
        // The sum is jackpotCredits, with the raises of earlier saves in it, not the credits of
        // the entry.
        co_yield StartCoroutine(addCredits(jackpotCredits));
        co_yield StartCoroutine(revealRemainingPicks());
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
        hasGameEnded = true;
        co_yield StartCoroutine(revealRemainingPicks());
        co_return;
    }
    if (group == "SAVE") {
        playState(animator, names.REVEAL_PICKED_SPECIAL2_ANIM_NAME);
        playRevealSound(PICKEM_PICK_SPECIAL_2_MAPPING_PREFIX, delays.REVEAL_SPECIAL2_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_SPECIAL_2_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL2_VO_SOUND_DELAY);
        playSceneSounds(PlayType::Advance);
        co_yield StartCoroutine(waitForState(animator));
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
        // Kept rather than paid here: updateJackpotValue pays it if the turntable sends the player
        // back.
        creditsFromJackpot = credits;
        // The input stays off until the turntable hands it back.
        continueToNextStage(false);
        co_return;
    }
    if (credits > 0) {
        if (pick)
            PickGameButtonData::setLabelText(
                pick->revealNumberLabel, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true));
        playState(animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME);
        playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY);
        playSceneSounds(PlayType::Credits);
        co_yield StartCoroutine(waitForState(animator));
        co_yield StartCoroutine(addCredits(credits));
        // With at least one entry left the input comes back on and the coroutine stops here, short
        // of the ending below.
        if (getNumEntries() >= 1) {
            inputEnabled = true;
            co_return;
        }
    }
    // Out of entries, or a pick that holds nothing: the game has no way on, so the rest are shown and it ends
    // rather than wait for a pick that it would never take.
    hasGameEnded = true;
    co_yield StartCoroutine(revealRemainingPicks());
}

} // namespace casino
