/*
 * Plays a bonus of five stages with one pick in each. A pick runs as one coroutine: it takes the
 * next outcome entry, reveals the picked item, books the win with the presenter, opens the other
 * items, then moves to the next stage or ends the bonus. kindOf decides how an entry is shown, for
 * the picked item and the others alike. The coroutine sets currentWinAllID first and revealPick
 * may then set winAll; revealOthers reads both, so this order has to stay. Input goes off at the
 * pick and comes back once goToNextStage has finished.
 */
#include "games/com06/Com06Pickem.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Com06Pickem, PickingGame<WheelOutcome>);

namespace {

constexpr float BG_MUSIC_DELAY = 1.65f;
constexpr float REVEAL_SECONDS = 1;
constexpr float TRAIL_SCALE = 0.1f;
constexpr float TRAIL_SECONDS = 0.5f;
constexpr float AFTER_LANDING = 0.25f;
constexpr float AFTER_REVEALS = 0.5f;
constexpr float BEFORE_STAGE_CHANGE = 0.1f;
constexpr float MAP_SECONDS = 1.4f;
constexpr float PICK_ME_SECONDS = 1;

// An unset animator is passed over, so an item or a scene part without one costs only its
// animation and the stage still plays through.
void playState(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

/// The items hold credits of the smallest bet; they show what the player is paid, as the win under them does.
std::string creditsText(int64_t credits)
{
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true);
}

// An entry holds what is added to a factor of one: a multiplier of 2 shows as 3X, the same factor
// that startWinRollup applies.
std::string multiplierText(int multiplier)
{
    return Localize::text("{0}X", std::to_string(multiplier + 1));
}

/// The state names of an item start with its name up to the first underscore.
std::string statePrefixOf(const Ref<SceneObject>& item)
{
    const std::string& name = item->name();
    // A name without an underscore is kept whole, since find then gives npos: "Chest_3" yields
    // "Chest", and so does "Chest".
    return name.substr(0, name.find('_'));
}

} // namespace

void Com06Pickem::describe(Description<Com06Pickem>& type)
{
    type.field("logoTransition", &Com06Pickem::logoTransition)
        .field("textMessage", &Com06Pickem::textMessage)
        .field("map", &Com06Pickem::map)
        .field("roundText", &Com06Pickem::roundText)
        .field("roundTextOutline", &Com06Pickem::roundTextOutline)
        .field("helpMessage1", &Com06Pickem::helpMessage1)
        .field("helpMessage2", &Com06Pickem::helpMessage2);
}

// Takes the index of the richest slice, then turns it into an id that the reveals can compare.
// With credits of 50, 200, 0 and 200 the richest is slice 1. If winIndex is 1, the result is the
// spin's winID, which revealPick looks for; if winIndex is 0, it is slice 1's own winIndex, which
// revealOther looks for.
int Com06Pickem::findWinAllID(const WheelPick& wheelPick)
{
    int richest = -1;
    for (int i = 0; i < wheelPick.wins.count(); ++i) {
        const int64_t credits = wheelPick.wins[i]->credits;
        // The strict comparison keeps the first of equally rich slices, and a slice without
        // credits cannot become the richest.
        if (credits > 0 && (richest < 0 || credits > wheelPick.wins[richest]->credits))
            richest = i;
    }
    if (richest < 0)
        return -1;
    // The won slice goes by the spin's id; any other by its own.
    return richest == wheelPick.winIndex ? wheelPick.winID : wheelPick.wins[richest]->winIndex;
}

void Com06Pickem::init()
{
    Audio::play("BonusIntroPhantom");
    Audio::playWithDelay("BonusBgPhantom", BG_MUSIC_DELAY);
    Audio::play("BonusIntroVOPhantom");
    PickingGame::init();
    playState(textMessage, "Text message_Down");
    showRoundNumber();
}

// Credits are tested first, so an entry with both credits and a multiplier is a coin as long as it
// may go on. Before the final stage, credits without canContinue do not make a coin: 100 credits
// at stage 2 with no multiplier show as the end of the bonus. At the final stage the credits alone
// are enough.
Com06Pickem::PrizeKind Com06Pickem::kindOf(const WheelPick& prize) const
{
    if (prize.credits != 0 && (prize.canContinue || currentStage == FINAL_STAGE))
        return PrizeKind::Coin;
    return prize.multiplier != 0 ? PrizeKind::ChildrenMultiplier : PrizeKind::End;
}

// Stages count from zero, so these are the second to the fourth.
bool Com06Pickem::hasWinAllStage() const
{
    return currentStage >= 1 && currentStage <= 3;
}

Routine Com06Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // playRevealSound and the pauses in revealOthers go by this wait's skipping state, so each
    // pick starts with it reset.
    revealWait->reset();
    inputEnabled = false;
    winAll = false;
    const Shared<WheelPick> pick = outcome->getNextEntry();
    removeButtonFromSelectableList(button);
    const int pickedIndex = getButtonIndex(button);
    const Shared<PickGameButtonData> picked = getPickGameButton(pickedIndex);

    // Outside the middle stages -1 stands for no win-all coin.
    currentWinAllID = hasWinAllStage() ? findWinAllID(*pick) : -1;
    // Waited for to its end: with rescued children the trail has to land on the win before the win
    // is multiplied.
    co_yield StartCoroutine(revealPick(pick, picked));
    // The presenter's payout is final at once; its count runs beside the other items' reveal.
    startWinRollup(*pick);
    co_yield StartCoroutine(revealOthers(pick, pickedIndex));

    if (currentStage == FINAL_STAGE)
        Audio::play("FKIntroToLevel5");
    Audio::play("FKIncreaseLevelWhoosh");
    co_yield RuxoWaitForSeconds(AFTER_REVEALS);

    // The entry's own flag decides here, not the kind shown: a coin of the final stage ends the
    // bonus when its entry cannot continue.
    if (pick->canContinue) {
        co_yield StartCoroutine(goToNextStage());
        co_return;
    }
    BonusGamePresenter::instance()->gameEnded();
    Audio::play("SummaryVOPhantom");
}

// Without a button the labels and states are left out, but the sounds and waits still run, so the
// stage keeps its pace.
Routine Com06Pickem::revealPick(Shared<WheelPick> pick, Shared<PickGameButtonData> button)
{
    const Ref<Animator> animator = button ? button->animator : nullptr;
    switch (kindOf(*pick)) {
    case PrizeKind::Coin:
        // The win-all coin has a state of its own and its credit label is not set. startWinRollup
        // adds its credits as for any other coin.
        if (pick->winID == currentWinAllID) {
            winAll = true;
            playState(animator, "RevealWinAll");
            Audio::play("FKRevealWinAllWolf");
        } else {
            Audio::play("FKPickItemRevealCredit");
            if (button)
                PickGameButtonData::setLabelText(button->revealNumberLabel, creditsText(pick->credits));
            playState(animator, "RevealBonusCoin");
        }
        co_yield RuxoWaitForSeconds(REVEAL_SECONDS);
        break;
    case PrizeKind::ChildrenMultiplier:
        if (button)
            PickGameButtonData::setLabelText(button->multiplierLabel, multiplierText(pick->multiplier));
        playState(animator, "RevealChildrenIcon");
        Audio::play("FKRevealKids");
        Audio::play("KidsRescued");
        co_yield RuxoWaitForSeconds(REVEAL_SECONDS);
        co_yield StartCoroutine(flyMultiplierToWin(button));
        break;
    case PrizeKind::End:
        playState(animator, "RevealEndBonus");
        Audio::play("FKRevealBad");
        co_yield RuxoWaitForSeconds(REVEAL_SECONDS);
        break;
    }
}

Routine Com06Pickem::flyMultiplierToWin(Shared<PickGameButtonData> button)
{
    Ref<SceneObject> trail;
    if (bonusSparkleTrail && button && button->revealNumberLabel) {
        const Ref<Transform> from = button->revealNumberLabel->transform();
        trail = instantiate(bonusSparkleTrail, from);
        trail->transform()->setPosition(from->position());
        trail->transform()->setLocalScale(Vec3{TRAIL_SCALE, TRAIL_SCALE, TRAIL_SCALE});
        trail->setActive(true);
        if (currentWinAmountText)
            Tween::moveTo(trail, currentWinAmountText->transform()->position(), {.time = TRAIL_SECONDS});
    }
    Audio::play("value_move");
    co_yield RuxoWaitForSeconds(TRAIL_SECONDS);
    Audio::play("FKMultiplierLands");
    if (trail)
        destroy(trail);
    co_yield RuxoWaitForSeconds(AFTER_LANDING);
}

// Changes the payout at once and lets the label catch up from the old value. A win of 300 with a
// multiplier of 1 becomes 600; with a coin of 50 it becomes 350. An entry that ends the bonus
// takes the adding branch too, so credits it carries are still paid.
void Com06Pickem::startWinRollup(const WheelPick& pick)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t before = presenter->currentPayout;
    if (kindOf(pick) == PrizeKind::ChildrenMultiplier)
        presenter->currentPayout *= pick.multiplier + 1;
    else
        presenter->currentPayout += pick.credits;
    StartCoroutine(animateScore(before, presenter->currentPayout));
}

Routine Com06Pickem::revealOthers(Shared<WheelPick> pick, int pickedIndex)
{
    // The k-th other item shows the k-th of the stage's other prizes; the items past them show the missing prize.
    const List<Shared<WheelPick>> prizes = pick->otherWins();
    // Counts prizes apart from items, because the picked item uses none up. With four items, item
    // 1 picked and two other prizes, items 0 and 2 show prizes 0 and 1, and item 3 shows the
    // missing prize.
    int next = 0;
    for (int i = 0; i < getButtonLengthInRound(); ++i) {
        if (i == pickedIndex)
            continue;
        // An item without button data still uses up its prize, so those after it keep theirs.
        if (const Shared<PickGameButtonData> button = getPickGameButton(i))
            revealOther(prizes.hasIndex(next) ? prizes[next].get() : nullptr, *button);
        ++next;
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
}

// Dresses an unpicked item. A null prize means that the stage's list ran out. The picked and
// unpicked looks write to different labels, so the label set has to match the state played.
void Com06Pickem::revealOther(const WheelPick* prize, const PickGameButtonData& button)
{
    if (!prize) {
        const int64_t missing =
            MISSING_PRIZE_CREDITS * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
        PickGameButtonData::setLabelText(button.extraLabel, creditsText(missing));
        playRevealSound("FKRevealOthers");
        playState(button.animator, "Not Selected Bonus Coin");
        return;
    }
    switch (kindOf(*prize)) {
    case PrizeKind::Coin:
        // The win-all coin is tested before winAll, so it keeps its own look. Here winIndex is
        // compared, not winID as in revealPick, because findWinAllID gives a slice that was not
        // won by its winIndex.
        if (hasWinAllStage() && prize->winIndex == currentWinAllID) {
            playRevealSound("FKRevealOthers");
            playState(button.animator, "Not Selected Win All");
        } else if (winAll) {
            // The win-all shows every other coin as won.
            playRevealSound("RevealSparklyCmajPhantom");
            PickGameButtonData::setLabelText(button.revealNumberLabel, creditsText(prize->credits));
            playState(button.animator, "RevealBonusCoin");
        } else {
            playRevealSound("FKRevealOthers");
            PickGameButtonData::setLabelText(button.extraLabel, creditsText(prize->credits));
            playState(button.animator, "Not Selected Bonus Coin");
        }
        break;
    case PrizeKind::ChildrenMultiplier:
        playRevealSound("FKRevealOthers");
        PickGameButtonData::setLabelText(button.multiplierOutlineLabel, multiplierText(prize->multiplier));
        playState(button.animator, "Not Selected children icon");
        break;
    case PrizeKind::End:
        playRevealSound("FKRevealOthers");
        playState(button.animator, "Not Selected End Bonus");
        break;
    }
}

// Silent during a skip, when the sounds of items opened close together would pile up.
void Com06Pickem::playRevealSound(const char* sound) const
{
    if (!revealWait->isSkipping)
        Audio::play(sound);
}

Routine Com06Pickem::goToNextStage()
{
    Audio::play(currentStage == FINAL_STAGE ? "FKBonusBgLevel5" : "BonusBgPhantom");
    playState(textMessage, "Text message_Up");
    playState(logoTransition, "logo_Transition_on");
    co_yield RuxoWaitForSeconds(BEFORE_STAGE_CHANGE);

    // The voice, the map, the round number and the help messages below go by currentStage after
    // this call, so they belong to the stage being entered.
    continueToNextStage(false);
    Audio::play(currentStage == FINAL_STAGE ? "PHCaveLairBrotherhoodCantHideAnyLonger" : "BonusIntroVOPhantom");
    // The map's states count from one: stage 2 plays "Map_X_3".
    playState(map, "Map_X_" + std::to_string(currentStage + 1));
    co_yield RuxoWaitForSeconds(MAP_SECONDS);

    showRoundNumber();
    if (currentStage == FINAL_STAGE) {
        if (helpMessage1)
            helpMessage1->setActive(false);
        if (helpMessage2)
            helpMessage2->setActive(true);
    }
    playState(logoTransition, "logo_Transition_off");
    playState(textMessage, "Text message_Down");
    // Comes last, so no item can be picked while the stage is still being changed.
    inputEnabled = true;
}

// Shows the zero-based stage counted from one, with the same text in the label and its outline so
// that the two line up.
void Com06Pickem::showRoundNumber()
{
    const std::string text = Localize::text("round_{0}", CommonText::formatNumber(currentStage + 1));
    PickGameButtonData::setLabelText(roundText, text);
    PickGameButtonData::setLabelText(roundTextOutline, text);
}

// Teases one random item. The state names are built from the item's object name, so renaming an
// item in the scene also changes the states it asks for.
Routine Com06Pickem::pickMeAnimCallback()
{
    const Shared<PickGameButtonData> item = getRandomPickMe();
    if (!item || !item->button)
        co_return;
    const std::string prefix = statePrefixOf(item->button);
    playState(item->animator, prefix + "_PickMe");
    Audio::play("FKPickMe");
    co_yield RuxoWaitForSeconds(PICK_ME_SECONDS);
    // A pick meanwhile shows the item's prize: settling it then would bring its cover back over the prize.
    if (isButtonAvailableToSelect(item) && item->animator && item->animator->isInState(prefix + "_PickMe"))
        playState(item->animator, prefix + "_Still");
}

} // namespace casino
