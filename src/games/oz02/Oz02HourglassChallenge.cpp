/*
 * Runs the hourglass pick bonus from a PickemOutcome whose entries are drawn in order, one per
 * accepted click. A click goes through onPickSelected to the winning or the losing coroutine; a
 * win reopens picking early, while a loss leaves it closed, reveals the other hourglasses and ends
 * the game. The field pickCount is the step on the multiplier ladder, and isPicking is the gate
 * that keeps two turns from running at once. Winnings are added to the presenter's currentPayout
 * straight away, and the label counts up behind it.
 */
#include "games/oz02/Oz02HourglassChallenge.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "games/oz02/Oz02Hourglass.h"
#include "games/oz02/Oz02Multiplier.h"
#include "media/text/Localize.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(Oz02HourglassChallenge, ChallengeGame);

namespace {

// The number of ladder entries, eleven for the values 1 to 10 and 15, so it follows the array when
// that changes.
constexpr int LADDER_STEPS = sizeof(Oz02HourglassChallenge::MULTIPLIERS) / sizeof(int);

} // namespace

void Oz02HourglassChallenge::describe(Description<Oz02HourglassChallenge>& type)
{
    type.field("winLabel", &Oz02HourglassChallenge::winLabel)
        .field("bottomPanelLabel", &Oz02HourglassChallenge::bottomPanelLabel)
        .field("winBoxRollup", &Oz02HourglassChallenge::winBoxRollup)
        .field("hourglasses", &Oz02HourglassChallenge::hourglasses)
        .field("multipliers", &Oz02HourglassChallenge::multipliers)
        .method("onPickSelected", &Oz02HourglassChallenge::onPickSelected);
}

void Oz02HourglassChallenge::init()
{
    revealWait = makeShared<SkippableWait>();
    winCounts = makeShared<WinLabelCounts>();
    outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    if (!outcome) {
        logError("Oz02HourglassChallenge - init - the bonus has no pick'em outcome, so it ends.");
        // Picking is closed and _didInit stays false, so neither clicks nor update touch the
        // missing outcome.
        isPicking = true;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    if (winLabel)
        winLabel->setText(CreditsEconomy::convertCredits(0));
    for (const Ref<Oz02Hourglass>& hourglass : hourglasses) {
        if (hourglass)
            hourglass->setup();
    }
    // Both bounds matter: the scene may hold fewer multipliers than the ladder has steps, or more.
    for (int i = 0; i < multipliers.count() && i < LADDER_STEPS; ++i) {
        if (multipliers[i])
            multipliers[i]->init(MULTIPLIERS[i]);
    }
    showBottomPanel(Localize::text(PICK_AN_HOURGLASS));
    if (const Ref<Oz02Multiplier> first = multiplierAt(0))
        first->setActive();
    // Set once the outcome, hourglasses and multipliers are ready, since update and onPickSelected
    // do nothing before it.
    _didInit = true;
    timeForNextPickme = Time::gameTime() + Random::range(HOURGLASS_PICKME_TIMER_MIN, HOURGLASS_PICKME_TIMER_MAX);
}

void Oz02HourglassChallenge::update()
{
    ChallengeGame::update();
    if (!_didInit || Time::gameTime() <= timeForNextPickme)
        return;
    // The sheen comes now and then, whatever the game is doing; a chosen hourglass keeps still.
    timeForNextPickme = Time::gameTime() + Random::range(HOURGLASS_PICKME_TIMER_MIN, HOURGLASS_PICKME_TIMER_MAX);
    if (hourglasses.empty())
        return;
    if (const Ref<Oz02Hourglass> hourglass = hourglasses[Random::range(0, hourglasses.count())])
        hourglass->StartCoroutine(hourglass->playPickMeAnimation());
}

void Oz02HourglassChallenge::onPickSelected(const Ref<SceneObject>& button)
{
    if (isPicking || !_didInit)
        return;
    const Ref<Oz02Hourglass> hourglass = button ? button->component<Oz02Hourglass>() : nullptr;
    const int index = hourglasses.indexOf(hourglass);
    // A won hourglass has left the list, so a second click on it finds no index and is dropped
    // before an entry is drawn.
    if (index < 0 || hourglass->alreadyChosen())
        return;
    // The gate closes before the entry is drawn, so another click cannot use up the next one.
    isPicking = true;
    const Shared<PickemPick> pick = outcome->getNextEntry();
    if (!pick) {
        logError("Oz02HourglassChallenge - onPickSelected - the outcome has no pick left, so the bonus ends.");
        StartCoroutine(revealRemainingPicks());
        return;
    }
    if (pick->isGameOver)
        StartCoroutine(revealLosingChoice(index, pick, hourglass));
    else
        StartCoroutine(revealWinningChoice(index, pick, hourglass));
}

Routine Oz02HourglassChallenge::revealWinningChoice(int index, Shared<PickemPick> pick, Ref<Oz02Hourglass> hgComponent)
{
    // The step is kept in a local because a later pick can raise pickCount while this coroutine
    // still runs. The first win has k = 0 and leaves pickCount at 1, the step that lights next.
    const int k = pickCount++;
    if (bottomPanelLabel)
        bottomPanelLabel->sceneObject()->setActive(false);
    setGlows(false);
    // Once out of the list, this hourglass is passed over by setGlows(true), by the random sheen
    // and by the closing reveals. It comes after setGlows(false), so its own glow still goes out.
    if (hourglasses.hasIndex(index))
        hourglasses.removeAt(index);
    co_yield hgComponent->StartCoroutine(hgComponent->revealWin(pick->credits));
    // The next pick may start while this one's multiplier flies and its win counts up.
    isPicking = false;
    if (const Ref<Oz02Multiplier> next = multiplierAt(pickCount))
        next->setActive();
    setGlows(true);
    if (bottomPanelLabel)
        bottomPanelLabel->sceneObject()->setActive(true);

    // Past the end of the ladder the last factor repeats: a twelfth win has k = 11, which is held
    // to 10 and pays 15 times. A third win of 500 credits has k = 2, factor 3, and pays 1500.
    const int factor = MULTIPLIERS[std::min(k, LADDER_STEPS - 1)];
    const int64_t won = pick->credits * factor;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The old total is taken before the win is added, as it is where the count starts: with 1000
    // banked and 1500 won, the label runs from 1000 to 2500 before paidFor is applied.
    const int64_t before = presenter->currentPayout;
    presenter->currentPayout += won;
    showBottomPanel(Localize::text(MULTIPLICATION_STRING,
        CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits)), std::to_string(factor),
        CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(won))));

    const Ref<Oz02Multiplier> multiplier = multiplierAt(k);
    if (multiplier) {
        multiplier->turnOnTrail();
        // Only x and y are tweened, so the multiplier keeps its own depth as it flies.
        const Vec3 to = hgComponent ? hgComponent->transform()->position() : Vec3{};
        Tween::moveTo(
            multiplier->sceneObject(), Axes::xy(to.x, to.y), {.time = TIME_TO_MOVE_MULTIPLIER, .ease = Ease::Linear});
    }
    // The tween is not awaited; this wait has the same length, so the explosion comes as the
    // multiplier arrives.
    co_yield RuxoWaitForSeconds(TIME_TO_MOVE_MULTIPLIER);
    if (multiplier)
        multiplier->StartCoroutine(multiplier->explode(true));
    if (winBoxRollup)
        winBoxRollup->setActive(true);
    // The hourglass has shown its bare credits until now; from here it shows them multiplied.
    if (hgComponent)
        hgComponent->updateWinLabel(won);
    co_yield StartCoroutine(rollTo(before, presenter->currentPayout));
    if (winBoxRollup)
        winBoxRollup->setActive(false);
    co_yield RuxoWaitForSeconds(TIME_AFTER_HG_UPDATE);
    if (multiplier) {
        multiplier->hide();
        // No later pick asks for this step again, because pickCount only grows.
        destroy(multiplier->sceneObject());
    }
    showBottomPanel(Localize::text(PICK_AN_HOURGLASS));
}

Routine Oz02HourglassChallenge::revealLosingChoice(int, Shared<PickemPick> pick, Ref<Oz02Hourglass> hgComponent)
{
    // A loss does not raise pickCount, so this is the multiplier lit at the moment: after two wins
    // it is index 2, the 3X one, that fizzles.
    const int k = pickCount;
    if (bottomPanelLabel)
        bottomPanelLabel->sceneObject()->setActive(false);
    setGlows(false);
    co_yield hgComponent->StartCoroutine(hgComponent->revealLoss(pick->credits));
    showBottomPanel(Localize::textUpper(GAME_OVER));
    if (const Ref<Oz02Multiplier> multiplier = multiplierAt(k))
        multiplier->StartCoroutine(multiplier->fizzle());
    // The witch's credits are never multiplied.
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t before = presenter->currentPayout;
    presenter->currentPayout += pick->credits;
    if (winBoxRollup)
        winBoxRollup->setActive(true);
    // Neither coroutine is awaited, so the total counts up while the other hourglasses are
    // revealed.
    StartCoroutine(rollTo(before, presenter->currentPayout));
    StartCoroutine(revealRemainingPicks());
}

Routine Oz02HourglassChallenge::revealRemainingPicks()
{
    for (int i = 0; i < hourglasses.count(); ++i) {
        // A frame passes for each hourglass even when the player skips, so the skipped reveals are
        // spread over frames.
        co_yield nextFrame;
        const Ref<Oz02Hourglass> hourglass = hourglasses[i];
        // The witch's hourglass is still in the list but marked as chosen, so it uses up no
        // reveal.
        if (!hourglass || hourglass->alreadyChosen())
            continue;
        const Shared<PickemPick> reveal = outcome->getNextReveal();
        if (!reveal)
            continue;
        // Skipping drops both the sound here and the pause below, but each reveal is still shown.
        hourglass->doDistractor(reveal->isGameOver, reveal->credits, !revealWait->isSkipping);
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    StartCoroutine(endGame());
}

Routine Oz02HourglassChallenge::endGame()
{
    co_yield RuxoWaitForSeconds(TIME_GAME_END);
    BonusGamePresenter::instance()->gameEnded();
}

Routine Oz02HourglassChallenge::rollTo(int64_t start, int64_t end)
{
    // Wins overlap the next pick, so a new count on the label first ends the one still running there.
    co_yield StartCoroutine(winCounts->count(winLabel, BonusGamePresenter::paidFor(start),
        BonusGamePresenter::paidFor(end), {this, &Oz02HourglassChallenge::updateCreditsRoll}));
}

void Oz02HourglassChallenge::updateCreditsRoll(int64_t value)
{
    // The value has already been through paidFor in rollTo, so it must not be converted again
    // here.
    if (winLabel)
        winLabel->setText(CreditsEconomy::convertCredits(value, true));
}

void Oz02HourglassChallenge::setGlows(bool active)
{
    for (const Ref<Oz02Hourglass>& hourglass : hourglasses) {
        if (hourglass)
            hourglass->setGlowActive(active);
    }
}

void Oz02HourglassChallenge::showBottomPanel(const std::string& text)
{
    if (!bottomPanelLabel)
        return;
    bottomPanelLabel->setText(text);
    bottomPanelLabel->sceneObject()->setActive(true);
}

// Gives null outside the list or the ladder, for example after the last step has been used;
// callers then go on without a multiplier to show.
Ref<Oz02Multiplier> Oz02HourglassChallenge::multiplierAt(int index) const
{
    return multipliers.hasIndex(index) && index < LADDER_STEPS ? multipliers[index] : nullptr;
}

} // namespace casino
