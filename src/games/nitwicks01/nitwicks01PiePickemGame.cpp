/*
 * Runs a two-stage pick bonus on top of the shared pick-count jackpot game. The platter press
 * reads the value round from the outcome, shows how many pies may be thrown, opens the other
 * platters and moves on to the pies. Each pie press then takes one entry from pickemOutcome, which
 * adds credits or uncovers an inventor, and the last inventor adds the jackpot. When the entries
 * run out, the unthrown pies are opened and the presenter is told that the game has ended.
 * inputEnabled is off during each reveal, and characterList holds the inventors not yet shown.
 */
#include "games/nitwicks01/nitwicks01PiePickemGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/animation/CommonAnimation.h"
#include "core/collections/CommonDataStructures.h"
#include "core/text/CommonText.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(nitwicks01PiePickemGame, PickCountJackpotPickem);

// This and the two arrays below are indexed by CharacterEnum, so their order must follow it:
// Mazzle is 2 and plays "revealMazzle".
const std::string nitwicks01PiePickemGame::CHARACTER_ANIM_NAMES[3] = {"revealGrobb", "revealSprock", "revealMazzle"};
const std::string nitwicks01PiePickemGame::CHARACTER_VO_NAMES[3] = {"GRImThePresident", "SPLaugh", "MZCmonIDareYa"};
const std::string nitwicks01PiePickemGame::UNTHROWN_CHARACTER_ANIM_NAMES[3] = {
    "revealGrobbGray", "revealSprockGray", "revealMazzleGray"};
const List<int> nitwicks01PiePickemGame::POSSIBLE_NUM_PICKS_ARRAY = POSSIBLE_PICK_COUNTS;

namespace {

constexpr float MUSIC_FADE_OUT = 2;

// A missing animator costs only the animation; the sounds and waits around the call go on.
void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

} // namespace

void nitwicks01PiePickemGame::describe(Description<nitwicks01PiePickemGame>& type)
{
    using T = nitwicks01PiePickemGame;
    // The count list, the inventor list and numPicks are not bound, because init() and the platter
    // press fill them.
    type.field("jackpotAmountLabel", &T::jackpotAmountLabel)
        .field("numPicksLabel", &T::numPicksLabel)
        .field("pieThrows", &T::pieThrows)
        .field("WAIT_TO_PLAY_INTRO_VO_DUR", &T::WAIT_TO_PLAY_INTRO_VO_DUR)
        .field("WAIT_FOR_REVEAL_PLATTER_SOUND_DUR", &T::WAIT_FOR_REVEAL_PLATTER_SOUND_DUR)
        .field("WAIT_FOR_PLATTER_PICK_DUR", &T::WAIT_FOR_PLATTER_PICK_DUR)
        .field("WAIT_FROM_PLATTERS_TO_PIES_DUR", &T::WAIT_FROM_PLATTERS_TO_PIES_DUR)
        .field("WAIT_FOR_REVEAL_PIE_DUR", &T::WAIT_FOR_REVEAL_PIE_DUR)
        .field("WAIT_FOR_PIE_PICK_DUR", &T::WAIT_FOR_PIE_PICK_DUR)
        .field("WAIT_FOR_CHAR_PICK_DUR", &T::WAIT_FOR_CHAR_PICK_DUR)
        .field("WAIT_TO_THROW_PIE_DUR", &T::WAIT_TO_THROW_PIE_DUR)
        .field("WAIT_FOR_PIE_THROW_DUR", &T::WAIT_FOR_PIE_THROW_DUR)
        .field("WAIT_FOR_PIE_SPLAT_DUR", &T::WAIT_FOR_PIE_SPLAT_DUR)
        .field("WAIT_FOR_PIE_MESSY_DUR", &T::WAIT_FOR_PIE_MESSY_DUR)
        .field("WAIT_FOR_JACKPOT_DUR", &T::WAIT_FOR_JACKPOT_DUR)
        .field("WAIT_FOR_UNTHROWN_PIE_DUR", &T::WAIT_FOR_UNTHROWN_PIE_DUR)
        .field("WAIT_TO_END_GAME", &T::WAIT_TO_END_GAME);
}

void nitwicks01PiePickemGame::init()
{
    PickCountJackpotPickem::init();
    Audio::play(INTRO_VO_NAME, 1, 0, WAIT_TO_PLAY_INTRO_VO_DUR);
    Audio::switchMusicKeyImmediate(Audio::soundMap(PLATTER_MUSIC_NAME), MUSIC_FADE_OUT);
    // These are the counts that the platters not picked will show.
    possibleNumPicksList = shuffledCounts();
    characterList = {Grobb, Sprock, Mazzle};
    // An outcome entry says only that a pie holds an inventor, not which one, so this shuffle
    // decides the order in which they appear.
    CommonDataStructures::shuffleList(characterList);
}

Routine nitwicks01PiePickemGame::pickMeAnimCallback()
{
    if (currentStage == Platters)
        co_yield StartCoroutine(platterPickMeAnimCallback());
    else
        co_yield StartCoroutine(piePickMeAnimCallback());
}

Routine nitwicks01PiePickemGame::platterPickMeAnimCallback()
{
    co_yield StartCoroutine(pickMe());
}

Routine nitwicks01PiePickemGame::piePickMeAnimCallback()
{
    co_yield StartCoroutine(pickMe());
}

Routine nitwicks01PiePickemGame::pickMe()
{
    // While input is off there is no pick, so no idle animation starts on top of a reveal.
    const Shared<PickGameButtonData> pick = inputEnabled ? getRandomPickMe() : nullptr;
    if (!pick)
        co_return;
    playOn(pick->animator, currentStage == Platters ? PLATTER_PICK_ME_ANIM_NAME : PIE_PICK_ME_ANIM_NAME);
    Audio::play(currentStage == Platters ? PLATTER_PICK_ME_SOUND_NAME : PIE_PICK_ME_SOUND_NAME);
    if (pick->animator)
        co_yield StartCoroutine(CommonAnimation::waitForAnimDur(pick->animator));
}

Routine nitwicks01PiePickemGame::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    if (currentStage == Platters)
        co_yield StartCoroutine(platterButtonPressedCoroutine(button));
    else
        co_yield StartCoroutine(pieButtonPressedCoroutine(button));
}

Routine nitwicks01PiePickemGame::platterButtonPressedCoroutine(Ref<SceneObject> platterButton)
{
    // Input stays off through the whole platter reveal; revealRemainingPlatters() turns it on
    // again once the pies are up.
    inputEnabled = false;
    // Taking the picked platter out of the list keeps the later loop from opening it a second
    // time.
    const Shared<PickGameButtonData> platterPick = getPickGameButtonAndRemoveIt(platterButton);
    const Shared<WheelPick> entry = outcome ? outcome->getNextEntry() : nullptr;
    if (!entry) {
        logError("nitwicks01PiePickemGame - the platter has no count in the outcome, so the bonus ends.");
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    readValueRound(*entry, JACKPOT_GROUP, jackpotAmountLabel);
    // Counted before any pie has taken an entry, so this is the full number of throws: with 5
    // entries the platter shows 5, and the counter falls to 4 on the first pie.
    numPicks = pickemOutcome->entryCount();
    // Must come before the other platters draw from the same list, or one of them could show the
    // count just won.
    removeWonCount(possibleNumPicksList, numPicks);
    co_yield StartCoroutine(revealPlatter(platterPick));
    co_yield StartCoroutine(revealRemainingPlatters());
    PickGameButtonData::setLabelText(numPicksLabel, CommonText::formatNumber(numPicks));
}

Routine nitwicks01PiePickemGame::revealPlatter(Shared<PickGameButtonData> platterPick)
{
    // Without button data only the label and animation are skipped; the sounds and the timing stay
    // the same.
    if (platterPick) {
        PickGameButtonData::setLabelText(platterPick->revealNumberLabel, CommonText::formatNumber(numPicks));
        playOn(platterPick->animator, PLATTER_REVEAL_PICK_ANIM_NAME);
    }
    Audio::play(PLATTER_REVEAL_PICK_SOUND_NAME);
    co_yield RuxoWaitForSeconds(WAIT_FOR_REVEAL_PLATTER_SOUND_DUR);
    Audio::play(PLATTER_REVEAL_NUM_PIES_SOUND_NAME);
    co_yield RuxoWaitForSeconds(WAIT_FOR_PLATTER_PICK_DUR);
}

Routine nitwicks01PiePickemGame::revealRemainingPlatters()
{
    // The loop ends when no button is left to grab. Each reveal is started without waiting for it,
    // so the platters open WAIT_FOR_PLATTER_PICK_DUR apart: with the default of 1 second, three
    // platters take 3 seconds before the pause below.
    while (const Ref<SceneObject> platter = grabNextButtonAndRemoveIt()) {
        StartCoroutine(revealRemainingPlatter(getPickGameButton(getButtonIndex(platter))));
        co_yield RuxoWaitForSeconds(WAIT_FOR_PLATTER_PICK_DUR);
    }
    co_yield RuxoWaitForSeconds(WAIT_FROM_PLATTERS_TO_PIES_DUR);
    Audio::switchMusicKeyImmediate(PIE_MUSIC_NAME, MUSIC_FADE_OUT);
    // The stage changes before input returns, so the next press is already routed to the pies.
    continueToNextStage(false);
    inputEnabled = true;
}

Routine nitwicks01PiePickemGame::revealRemainingPlatter(Shared<PickGameButtonData> platterPick)
{
    // A count is used up even if the button has no data, which keeps one count to each platter
    // grabbed.
    const int count = takeCountNotWon(possibleNumPicksList, false);
    if (platterPick) {
        PickGameButtonData::setLabelText(platterPick->revealNumberLabel, CommonText::formatNumber(count));
        playOn(platterPick->animator, PLATTER_REVEAL_REMAINING_ANIM_NAME);
    }
    Audio::play(Audio::soundMap(PLATTER_REVEAL_REMAINING_SOUND_NAME));
    // Nothing here waits; this statement is what makes the function a coroutine.
    co_return;
}

Routine nitwicks01PiePickemGame::pieButtonPressedCoroutine(Ref<SceneObject> pieButton)
{
    inputEnabled = false;
    co_yield StartCoroutine(revealPie(getPickGameButtonAndRemoveIt(pieButton)));
    // revealPie() has already taken its entry, so the count is what remains. From 2 entries, the
    // first press leaves 1 and gives input back; the second leaves 0 and goes on to the ending
    // with input still off.
    if (pickemOutcome->entryCount() > 0) {
        inputEnabled = true;
        co_return;
    }
    co_yield StartCoroutine(revealUnthrownPies());
    co_yield RuxoWaitForSeconds(WAIT_TO_END_GAME);
    BonusGamePresenter::instance()->gameEnded();
}

Routine nitwicks01PiePickemGame::revealPie(Shared<PickGameButtonData> piePick)
{
    // The entry is taken before the label is written, so the counter shows the throws left after
    // this one.
    const Shared<PickemPick> entry = pickemOutcome->getNextEntry();
    PickGameButtonData::setLabelText(numPicksLabel, CommonText::formatNumber(pickemOutcome->entryCount()));
    if (!entry)
        co_return;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const Ref<Animator> animator = piePick ? piePick->animator : nullptr;
    // Any group other than JACKPOT_GROUP is a credits pie. Only its label goes through paidFor()
    // and convertCredits(); the score animation and currentPayout use the entry's plain credits.
    if (entry->groupId != JACKPOT_GROUP) {
        if (piePick)
            PickGameButtonData::setLabelText(piePick->revealNumberLabel,
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(entry->credits), true));
        playOn(animator, PIE_REVEAL_PICK_ANIM_NAME);
        Audio::play(PIE_REVEAL_PICK_SOUND_NAME);
        co_yield RuxoWaitForSeconds(WAIT_FOR_REVEAL_PIE_DUR);
        Audio::play(PIE_REVEAL_CREDITS_SOUND_NAME);
        co_yield RuxoWaitForSeconds(WAIT_FOR_PIE_PICK_DUR);
        // The payout is raised only after the count-up, since both ends are computed from the old
        // total: 100 with an entry of 50 runs from 100 to 150.
        co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + entry->credits));
        presenter->currentPayout += entry->credits;
        co_return;
    }
    // A fourth inventor has no one left to show; the outcome never holds one.
    if (characterList.empty())
        co_return;
    // Taking the inventor out of the list also keeps the tally: the list is empty exactly when all
    // three have been found.
    const CharacterEnum character = characterList.takeAt(0);
    Audio::play(PIE_REVEAL_CHARACTER_SOUND_NAME);
    playOn(animator, CHARACTER_ANIM_NAMES[character]);
    Audio::play(PIE_REVEAL_PICK_SOUND_NAME);
    co_yield RuxoWaitForSeconds(WAIT_FOR_CHAR_PICK_DUR);
    Audio::play(CHARACTER_VO_NAMES[character]);
    co_yield RuxoWaitForSeconds(WAIT_TO_THROW_PIE_DUR);
    // pieThrows is indexed by inventor, not by the order of discovery. A slot that is not filled
    // skips the throw animation, and the sounds still play.
    playOn(pieThrows.hasIndex(character) ? pieThrows[character] : nullptr, PIE_THROW_ANIM_NAME);
    Audio::play(PIE_THROW_SOUND_NAME);
    co_yield RuxoWaitForSeconds(WAIT_FOR_PIE_THROW_DUR);
    Audio::play(PIE_SPLAT_SOUND_NAME);
    co_yield RuxoWaitForSeconds(WAIT_FOR_PIE_SPLAT_DUR);
    Audio::play(PIE_MESSY_SOUND_NAME);
    // The list goes from 3 to 2 to 1 to 0, so the first two inventors end here and the third goes
    // on to the jackpot.
    if (!characterList.empty())
        co_return;

    co_yield RuxoWaitForSeconds(WAIT_FOR_PIE_MESSY_DUR);
    // The effects are indexed by stage, so the one for the pies belongs at index Pies; without it
    // the effect is null.
    const Ref<SceneObject> effect =
        jackpotWinEffects.hasIndex(currentStage) ? jackpotWinEffects[currentStage] : nullptr;
    setActive(effect, true);
    Audio::play(JACKPOT_SOUND_NAME);
    co_yield RuxoWaitForSeconds(WAIT_FOR_JACKPOT_DUR);
    setActive(effect, false);
    // Unlike the credits branch, this does not wait for the count-up. The start and end values are
    // worked out in this call, before the next line raises the payout.
    StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + jackpotAmount));
    presenter->currentPayout += jackpotAmount;
}

Routine nitwicks01PiePickemGame::revealUnthrownPies()
{
    // The loop ends because each revealUnthrownPie() takes one button out of the list that
    // getNumPickMes() counts.
    while (getNumPickMes() > 0) {
        StartCoroutine(revealUnthrownPie());
        // This wait can be skipped, unlike the fixed waits of the earlier reveals.
        co_yield StartCoroutine(revealWait->wait(WAIT_FOR_UNTHROWN_PIE_DUR));
    }
}

Routine nitwicks01PiePickemGame::revealUnthrownPie()
{
    const Shared<PickemPick> reveal = pickemOutcome->getNextReveal();
    // The button is removed even if there is no reveal left for it; such a pie simply stays
    // unopened.
    const Ref<SceneObject> pie = grabNextButtonAndRemoveIt();
    const Shared<PickGameButtonData> piePick = getPickGameButton(getButtonIndex(pie));
    if (reveal && piePick) {
        if (reveal->groupId != JACKPOT_GROUP) {
            PickGameButtonData::setLabelText(piePick->revealNumberLabel,
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits), true));
            playOn(piePick->animator, UNTHROWN_PIE_ANIM_NAME);
        } else if (!characterList.empty()) {
            // Drawn from the same list as the thrown pies, so an inventor already hit is not shown
            // again: after Grobb and Mazzle only Sprock is left for a gray pie.
            playOn(piePick->animator, UNTHROWN_CHARACTER_ANIM_NAMES[characterList.takeAt(0)]);
        }
    }
    // Silent while the player skips, so that reveals in quick succession do not stack their
    // sounds.
    if (!revealWait->isSkipping)
        Audio::play(Audio::soundMap(PIE_REVEAL_REMAINING_SOUND_NAME));
    co_return;
}

} // namespace casino
