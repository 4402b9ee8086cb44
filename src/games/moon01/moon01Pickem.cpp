/*
 * Runs a bonus in two rounds: one cookie decides how many picks the player gets, then that many
 * cookies are opened for credits or jackpot ingredients. countButtonPressedCoroutine reads the
 * count from the wheel entry, prepares the value round and moves on to it;
 * valueButtonPressedCoroutine takes one pickem entry per press. pickCount holds the picks left and
 * totalGroupSelections the ingredients shown so far, and the leftover reveal goes on from that
 * second count. Winnings are added to the presenter's currentPayout, and gameEnded is called once
 * the leftovers are shown or if the wheel has no entry.
 */
#include "games/moon01/moon01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/text/CommonText.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

#include <charconv>
#include <limits>

namespace casino {

REGISTER_COMPONENT(moon01Pickem, PickCountJackpotPickem);

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr float AMBIENCE_FADE_OUT = 0.3f;
constexpr float LEFTOVER_REVEAL_WAIT = 0.25f;

constexpr const char* COUNT_PICK_ME = "Intro cookie_pick me";
constexpr const char* COUNT_STILL = "Intro cookie_still";
constexpr const char* COUNT_REVEAL = "Intro cookie_reveal";
constexpr const char* COUNT_NOT_SELECTED = "Intro cookie_not Selected";
constexpr const char* VALUE_PICK_ME = "Picking object cookie_Pick me";
constexpr const char* VALUE_STILL = "Picking object cookie_Still";
constexpr const char* VALUE_REVEAL_NUMBER = "Picking object cookie_reveal Number";
constexpr const char* VALUE_NOT_SELECTED_NUMBER = "Picking object cookie_not selected Number";

/// The three ingredients, always found in this order, whoever picks them.
struct Ingredient {
    // reveal and notSelected are states of a cookie's animator, for a picked and a leftover
    // cookie; drop is a state of the machine's animator, played with foley.
    const char* reveal;
    const char* revealSound;
    const char* voice;
    const char* drop;
    const char* foley;
    const char* notSelected;
};
// Indexed by the number of ingredients already shown, so only 0 to 2 are valid; the callers check
// for less than 3 first.
constexpr Ingredient INGREDIENTS[3] = {
    {"Picking object cookie_reveal marshmellow", "MFRevealIngredient", "SMAddALittleMarshmallow",
        "Machine drop a marshmellow", "MFMarshmallowFoley", "Picking object cookie_not selected marshmellow"},
    {"Picking object cookie_reveal cookieCrust", "MFRevealIngredient", "BMIsThatACookieLetsGetStarted",
        "Machine drop a cookieCrust", "MFCookieFoley", "Picking object cookie_not selected cookieCrust"},
    {"Picking object cookie_reveal chocolate", "MFRevealJackpot", "CMEverythingBetterCovered", "Machine drop chocolate",
        "MFChocolateFoley", "Picking object cookie_not selected chocolate"},
};

/// The number of value picks that a count's bonus game names: its third "_" piece.
std::string thirdPiece(const std::string& bonusGame)
{
    // A name such as "a_b_8" gives "8". With fewer than three pieces the result is empty, which
    // parsedCount turns into 0.
    const List<std::string> pieces = split(bonusGame, '_');
    return pieces.hasIndex(2) ? pieces[2] : std::string();
}

int parsedCount(const std::string& text)
{
    // from_chars leaves count untouched when it finds no number or one too big for an int, so both
    // give 0. It stops at the first character that does not fit: "8x" gives 8.
    int count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

// The outline is a separate label behind the same number, so both must get the same text or the
// two would no longer match.
void setBoth(const Ref<Label>& label, const Ref<Label>& outline, const std::string& text)
{
    PickGameButtonData::setLabelText(label, text);
    PickGameButtonData::setLabelText(outline, text);
}

} // namespace

void moon01Pickem::describe(Description<moon01Pickem>& type)
{
    type.field("jackpotAmountLabel", &moon01Pickem::jackpotAmountLabel)
        .field("currentPickLabel", &moon01Pickem::currentPickLabel)
        .field("machineAnimator", &moon01Pickem::machineAnimator)
        .field("celebrationAnimator", &moon01Pickem::celebrationAnimator)
        .field("boltAnimations", &moon01Pickem::boltAnimations);
}

void moon01Pickem::init()
{
    PickCountJackpotPickem::init();
    Audio::play("BonusIntroVOMoonpies");
    Audio::switchMusicKeyImmediate(Audio::soundMap("bonus_idle_bg"), MUSIC_FADE_OUT);
}

Routine moon01Pickem::countPickMeAnimCallback()
{
    const Shared<PickGameButtonData> pick = getRandomPickMe();
    if (!pick)
        co_return;
    playOn(pick->animator, COUNT_PICK_ME);
    Audio::play("MoonPiePickMe");
    co_yield RuxoWaitForSeconds(1);
    // The reveal may have started on this cookie during the second's wait. Going back to still
    // only while the input is on keeps this from overwriting it.
    if (inputEnabled)
        playOn(pick->animator, COUNT_STILL);
}

Routine moon01Pickem::valuesPickMeAnimCallback()
{
    const Shared<PickGameButtonData> pick = getRandomPickMe();
    if (!pick)
        co_return;
    playOn(pick->animator, VALUE_PICK_ME);
    Audio::play("MoonPiePickMe");
    co_yield RuxoWaitForSeconds(1);
    if (inputEnabled)
        playOn(pick->animator, VALUE_STILL);
}

Routine moon01Pickem::startOrStopBolts(float delay, float playTime)
{
    co_yield RuxoWaitForSeconds(delay);
    for (const Ref<ClipPlayer>& bolt : boltAnimations) {
        if (bolt)
            bolt->play("bolt Rotation");
    }
    Audio::play("MFCookieMovesFoley");
    co_yield RuxoWaitForSeconds(playTime);
    stopBolts();
}

void moon01Pickem::stopBolts()
{
    for (const Ref<ClipPlayer>& bolt : boltAnimations) {
        if (bolt)
            bolt->stop();
    }
}

Routine moon01Pickem::countButtonPressedCoroutine(Ref<SceneObject> button)
{
    // The index is taken before the button is removed from the round, and the loop below needs it
    // to pass over the picked cookie.
    const int index = getButtonIndex(button);
    const Shared<PickGameButtonData> pick = getPickGameButtonAndRemoveIt(button);
    Audio::play("PickAMoonPie");

    const Shared<WheelPick> entry = outcome ? outcome->getNextEntry() : nullptr;
    if (!entry) {
        logError("moon01Pickem - the cookie has no count in the outcome, so the bonus ends.");
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    const std::string picks = thirdPiece(entry->bonusGame);
    readValueRound(*entry, JACKPOT_GROUP, jackpotAmountLabel);

    pickCount = parsedCount(picks);
    PickGameButtonData::setLabelText(currentPickLabel, CommonText::formatNumber(pickCount));
    // The count chooses the voice, not the number in the sound's name: 8 and 9 have their own, and
    // any other count takes the last.
    Audio::play(pickCount == 8 ? "SMFivePicks" : pickCount == 9 ? "SMTenPicks" : "SMFifteenPicks");

    if (pick) {
        setBoth(pick->revealNumberLabel, pick->revealNumberOutlineLabel, Localize::text("{0}_picks", picks));
        playOn(pick->animator, COUNT_REVEAL);
    }
    co_yield RuxoWaitForSeconds(0.5f);

    // The other cookies show the counts of the wheel's other slices, the won one left out.
    int slice = 0;
    // Two positions move here: other walks the cookies and slice the wheel. With three cookies,
    // the middle one picked and winIndex 0, cookie 0 shows slice 1, cookie 1 is passed over and
    // cookie 2 shows slice 2.
    for (int other = 0; other < getButtonLengthInRound(); ++other) {
        if (other == index)
            continue;
        if (slice == entry->winIndex)
            ++slice;
        // When the wheel has fewer slices than there are cookies, the loop ends and the cookies
        // left over show no count.
        if (!entry->wins.hasIndex(slice))
            break;
        const std::string count = thirdPiece(entry->wins[slice++]->bonusGame);
        const Shared<PickGameButtonData> decoy = getPickGameButton(other);
        removeButtonFromSelectableList(getButtonUsingIndexAndRound(other));
        Audio::play("reveal_others");
        if (decoy) {
            setBoth(decoy->extraLabel, decoy->extraOutlineLabel, Localize::text("{0}_picks", count));
            playOn(decoy->animator, COUNT_NOT_SELECTED);
        }
        co_yield RuxoWaitForSeconds(0.5f);
    }

    co_yield RuxoWaitForSeconds(2);
    Audio::switchMusicKeyImmediate("BonusBgMoonpies", MUSIC_FADE_OUT);
    // The repeat count is infinite, so the ambience goes on until it is stopped; the handle is
    // kept for revealLeftoverValues to do that.
    machineAmbiance = Audio::play("MFMachineAmbience", 1, 0, 0, std::numeric_limits<float>::infinity());
    Audio::play("MFMachineFirstCookie", 1, 0, 1);
    continueToNextStage(false);
    stopBolts();
    StartCoroutine(startOrStopBolts(1.5f, 0.5f));
}

Routine moon01Pickem::valueButtonPressedCoroutine(Ref<SceneObject> button)
{
    const Shared<PickemPick> entry = pickemOutcome ? pickemOutcome->getNextEntry() : nullptr;
    const Shared<PickGameButtonData> pick = getPickGameButtonAndRemoveIt(button);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // A value round with fewer entries than picks has nothing more to pay, so its leftovers show at once.
    pickCount = entry ? pickCount - 1 : 0;
    PickGameButtonData::setLabelText(currentPickLabel, CommonText::formatNumber(pickCount));

    // The ingredient is shown with the count as it was before this pick, 0 to 2, and the count
    // goes up afterwards. The third pick shows index 2, makes the count 3 and pays the jackpot; a
    // fourth would show no ingredient and pay nothing, as only exactly 3 pays.
    if (entry && entry->groupId == JACKPOT_GROUP) {
        if (totalGroupSelections < 3)
            co_yield StartCoroutine(revealIngredient(totalGroupSelections, pick ? pick->animator : nullptr));
        if (++totalGroupSelections == 3) {
            setActive(celebrationAnimator ? celebrationAnimator->sceneObject() : nullptr, true);
            playOn(celebrationAnimator, "jackpot celebrade");
            co_yield RuxoWaitForSeconds(1.5f);
            Audio::play("MFMoonpieRain");
            co_yield RuxoWaitForSeconds(1);
            // The score animation gets its start and end before currentPayout changes. From 500
            // with a jackpot of 1000 it runs from 500 to 1500; with the two lines swapped it would
            // run from 1500 to 2500.
            StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + jackpotAmount));
            presenter->currentPayout += jackpotAmount;
            setActive(celebrationAnimator ? celebrationAnimator->sceneObject() : nullptr, false);
        }
        co_yield RuxoWaitForSeconds(0.5f);
    } else if (entry) {
        if (pick) {
            setBoth(pick->revealNumberLabel, pick->revealNumberOutlineLabel,
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(entry->credits), true));
            playOn(pick->animator, VALUE_REVEAL_NUMBER);
        }
        Audio::play("PickAMoonPie");
        // Counted up before the test, so the voice plays on every second credits pick, when the
        // count turns even.
        if (++voAudioCount % 2 == 0)
            Audio::play("MFRandomPickVO", 1, 0, 0.6f);
        co_yield RuxoWaitForSeconds(1);
        StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + entry->credits));
        presenter->currentPayout += entry->credits;
        co_yield RuxoWaitForSeconds(0.5f);
    }
    // Picks remain, so the round stays open. With a count of 8 the eighth press brings this to 0
    // and goes on to the leftovers.
    if (pickCount > 0)
        co_return;
    co_yield StartCoroutine(revealLeftoverValues());
}

// found must be 0 to 2. The voice comes in at 0.8 seconds and the drop and its foley at 1.65; the
// bolts are not waited for and turn from about 2.65 to 3.15, after this coroutine has finished.
Routine moon01Pickem::revealIngredient(int found, Ref<Animator> animator)
{
    const Ingredient& ingredient = INGREDIENTS[found];
    playOn(animator, ingredient.reveal);
    Audio::play(ingredient.revealSound);
    Audio::play(ingredient.voice, 1, 0, 0.8f);
    co_yield RuxoWaitForSeconds(1.65f);
    StartCoroutine(startOrStopBolts(1, 0.5f));
    playOn(machineAnimator, ingredient.drop);
    Audio::play(ingredient.foley);
}

Routine moon01Pickem::revealLeftoverValues()
{
    // The leftovers carry on the ingredients from where the picks left them, so none is shown twice.
    while (const Ref<SceneObject> button = grabNextButtonAndRemoveIt()) {
        // Each leftover button takes one reveal from the outcome, in order. If the reveals run
        // out, the button is still removed but its cookie stays as it is.
        const Shared<PickemPick> reveal = pickemOutcome ? pickemOutcome->getNextReveal() : nullptr;
        const Shared<PickGameButtonData> left = getPickGameButton(getButtonIndex(button));
        // Once the player skips, the waits are cut short and the sounds would pile up, so they are
        // left out.
        if (!revealWait->isSkipping)
            Audio::play("reveal_others");
        if (reveal && left && reveal->groupId == JACKPOT_GROUP) {
            if (totalGroupSelections < 3)
                playOn(left->animator, INGREDIENTS[totalGroupSelections].notSelected);
            // Counting here moves on to the next ingredient and pays nothing, even when it reaches
            // 3: the jackpot is paid only in valueButtonPressedCoroutine.
            ++totalGroupSelections;
        } else if (reveal && left) {
            setBoth(left->extraLabel, left->extraOutlineLabel,
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits), true));
            playOn(left->animator, VALUE_NOT_SELECTED_NUMBER);
        }
        co_yield StartCoroutine(revealWait->wait(LEFTOVER_REVEAL_WAIT));
    }
    co_yield RuxoWaitForSeconds(1);
    // The ambience repeats without end and would play on after the bonus, so it is faded out
    // before gameEnded.
    if (machineAmbiance)
        Audio::stopSound(machineAmbiance, AMBIENCE_FADE_OUT);
    BonusGamePresenter::instance()->gameEnded();
    Audio::play("BonusSummaryVOMoonpies");
}

} // namespace casino
