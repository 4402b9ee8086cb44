/*
 * Runs the ladder bonus from the first press to the end of the game. init takes the outcome and
 * starts the title swap; each accepted press then draws one entry. A good entry runs
 * revealWinningChoice, which pays it and moves pickCount to the next rung. A losing entry, an
 * empty outcome or the last rung sets ended and goes through revealRemainingPicks to endGame.
 * Colliders stay off while a good pick plays out, because pickCount rises only near its end.
 */
#include "games/RarivuRivirClimb/RarivuRivirClimb.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(RarivuRivirClimb, ChallengeGame);

namespace {

constexpr float CHOSEN_EFFECT_TIME = 0.75f;
constexpr float FLIGHT_SPEED = 1200;
constexpr float LAND_TIME = 0.25f;
constexpr float END_CHECK_INTERVAL = 0.1f;
const Color LOSE_LABEL_COLOR{0.5f, 0, 0, 1};

Ref<Sprite> spriteOf(const Ref<SceneObject>& button)
{
    return button ? button->component<Sprite>() : nullptr;
}

} // namespace

void RarivuRivirClimb::describe(Description<RarivuRivirClimb>& type)
{
    type.field("buttonSelections", &RarivuRivirClimb::buttonSelections)
        .field("revealTexts", &RarivuRivirClimb::revealTexts)
        .field("loseLabels", &RarivuRivirClimb::loseLabels)
        .field("buttonChosenEffects", &RarivuRivirClimb::buttonChosenEffects)
        .field("multiplierObjects", &RarivuRivirClimb::multiplierObjects)
        .field("multiplierObjectTrail", &RarivuRivirClimb::multiplierObjectTrail)
        .field("movingScoreObjectTrail", &RarivuRivirClimb::movingScoreObjectTrail)
        .field("movingScoreObject", &RarivuRivirClimb::movingScoreObject)
        .field("movingScoreObjectText", &RarivuRivirClimb::movingScoreObjectText)
        .field("combinationBurstObject", &RarivuRivirClimb::combinationBurstObject)
        .field("winLabel", &RarivuRivirClimb::winLabel)
        .field("infoObjectA", &RarivuRivirClimb::infoObjectA)
        .field("infoObjectB", &RarivuRivirClimb::infoObjectB)
        .field("infoObjectC", &RarivuRivirClimb::infoObjectC)
        .field("buttonPickMeAnimations", &RarivuRivirClimb::buttonPickMeAnimations)
        .field("gameOverSpriteName", &RarivuRivirClimb::gameOverSpriteName)
        .field("titleSwapFrequency", &RarivuRivirClimb::titleSwapFrequency)
        .method("onPickSelected", &RarivuRivirClimb::onPickSelected);
}

// The product is formed before the paidFor conversion, as in revealWinningChoice, so the text
// agrees with the payout. With 200 credits and a factor of 3, the right side converts 600.
std::string RarivuRivirClimb::sumText(int64_t credits, int factor)
{
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)) + " X " + std::to_string(factor) + " = "
        + CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits * factor));
}

void RarivuRivirClimb::init()
{
    revealWait = makeShared<SkippableWait>();
    winCounts = makeShared<WinLabelCounts>();
    outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    // Without an outcome there is nothing to draw from. Setting ended makes onPickSelected turn
    // presses away before it reaches the null outcome, and _didInit stays unset on this path.
    if (!outcome) {
        logError("RarivuRivirClimb - init - the bonus has no pick'em outcome, so it ends.");
        ended = true;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // Alpha 0 is more than a look: revealRemainingPicks reads a credits label with any other alpha
    // as a button already opened.
    for (const Ref<Label>& label : revealTexts)
        setLabelAlpha(label, 0);
    setLabelAlpha(movingScoreObjectText, 0);
    if (winLabel)
        winLabel->setText("0");
    lastTimeChanged = Time::gameTime();
    StartCoroutine("swapping", doSwapping());
    _didInit = true;
}

// Flips both titles each time titleSwapFrequency seconds of game time have passed. Each one is
// inverted on its own, so they alternate only if one starts active and the other inactive. The
// routine never ends by itself; revealWinningChoice pauses and resumes it by the name "swapping".
Routine RarivuRivirClimb::doSwapping()
{
    while (true) {
        if (Time::gameTime() > lastTimeChanged + titleSwapFrequency) {
            for (const Ref<SceneObject>& info : {infoObjectA, infoObjectB})
                setActive(info, info && !info->isActive());
            lastTimeChanged = Time::gameTime();
        }
        co_yield nextFrame;
    }
}

// The button's position in buttonSelections is the key to the parallel lists of labels and
// effects. Presses on an unknown button, after the end or on a button already picked are dropped
// before an entry is drawn, so they use up nothing from the outcome.
void RarivuRivirClimb::onPickSelected(const Ref<SceneObject>& button)
{
    const int index = buttonSelections.indexOf(button);
    if (index < 0 || ended || pickedIndices.contains(index))
        return;
    pickedIndices.push_back(index);
    const Shared<PickemPick> pick = outcome->getNextEntry();
    if (!pick) {
        logError("RarivuRivirClimb - onPickSelected - the outcome has no pick left, so the climb ends.");
        ended = true;
        setAllColliders(false);
        StartCoroutine(revealRemainingPicks());
        return;
    }
    const Ref<Label> credits = at(revealTexts, index);
    if (pick->isGameOver) {
        ended = true;
        Audio::play(LOSE_SOUND);
        if (const Ref<Label> lose = at(loseLabels, index)) {
            lose->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits)));
            lose->sceneObject()->setActive(true);
        }
        // With its credits label hidden, the losing sprite is what marks this button as opened for
        // revealRemainingPicks.
        setLabelAlpha(credits, 0);
        showLosingSprite(index, false);
        setAllColliders(false);
        // The spray bottle's credits are never multiplied.
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        // The old payout is kept before the sum, so the label can count between the two: a payout
        // of 1000 and a losing pick of 250 roll from 1000 to 1250.
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += pick->credits;
        StartCoroutine(rollTo(before, presenter->currentPayout));
        StartCoroutine(revealRemainingPicks());
        return;
    }
    setActive(button, false);
    if (credits)
        credits->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits)));
    StartCoroutine(revealWinningChoice(index, pick));
}

// Plays a good pick in four stages: the chosen effect, the flight of score and badge, the landing,
// and the payout with the return of control. The waits between them set the pace, and the rung is
// fixed at the start from pickCount.
Routine RarivuRivirClimb::revealWinningChoice(int index, Shared<PickemPick> pick)
{
    // pickCount is zero-based, so the third good pick has step 2 and factor 3, and 200 credits pay
    // 600. The clamp keeps the index within the eleven entries, the last of which is 15.
    const int step = std::min(pickCount, LADDER_STEPS - 1);
    const Ref<SceneObject> button = at(buttonSelections, index);
    const Ref<SceneObject> chosen = at(buttonChosenEffects, index);
    const Ref<Label> credits = at(revealTexts, index);
    setAllColliders(false);
    setActive(chosen, true);
    Audio::play(PICK_SOUND);
    co_yield RuxoWaitForSeconds(CHOSEN_EFFECT_TIME);

    Audio::play(PURR_SOUND);
    // onPickSelected switched the button off for the effect; it comes back greyed, as a spent
    // choice.
    setActive(button, true);
    EndReveal::greyOut(spriteOf(button));
    setActive(chosen, false);
    const int factor = MULTIPLIERS[step];
    const int64_t won = pick->credits * factor;

    // The swap is held while the sum is on show, since it would otherwise turn the two titles on
    // again over infoObjectC.
    pauseCoroutine("swapping");
    setActive(infoObjectA, false);
    setActive(infoObjectB, false);
    // The sum object may still be inactive when its text is set, so the search has to include
    // inactive children.
    if (const Ref<Label> sum = infoObjectC ? infoObjectC->componentInChildren<Label>(Include::Inactive) : nullptr)
        sum->setText(sumText(pick->credits, factor));
    setActive(infoObjectC, true);

    setLabelAlpha(credits, 0);
    if (movingScoreObjectText) {
        movingScoreObjectText->setText(
            credits ? credits->text() : CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits)));
        setLabelAlpha(movingScoreObjectText, 1);
    }
    const Ref<Transform> winParent = winLabel ? winLabel->transform()->parent() : nullptr;
    const Ref<Sprite> badge = at(multiplierObjects, step);
    // Stays 0 when the score object, the credits label or the win label's parent is missing. The
    // flight then takes no time, and the payout below still happens.
    float flightTime = 0;
    if (movingScoreObject && credits && winParent) {
        // The score is placed at the picked label's parent and then moved under the win label's
        // parent. This counts on setParent keeping the world position: the new local position is
        // then the offset to the target, and its length is the distance to fly.
        movingScoreObject->transform()->setParent(credits->transform()->parent());
        movingScoreObject->transform()->setLocalPosition({});
        movingScoreObject->transform()->setParent(winParent);
        flightTime = movingScoreObject->transform()->localPosition().length() / FLIGHT_SPEED;
    }
    if (multiplierObjectTrail && badge) {
        multiplierObjectTrail->transform()->setParent(badge->transform());
        multiplierObjectTrail->transform()->setLocalPosition({0, 0, 1});
    }
    setActive(multiplierObjectTrail, true);
    setActive(movingScoreObjectTrail, true);
    if (badge) {
        // The badge lights before it leaves its rung.
        const std::string name = badge->spriteName();
        // The marker goes in front of the last two characters, so "badge_m" becomes
        // "badge_glow_m". The length check keeps size() - 2 from wrapping round on a shorter name.
        if (name.size() >= 2)
            badge->setSpriteName(name.substr(0, name.size() - 2) + "_glow" + name.substr(name.size() - 2));
        badge->makePixelPerfect();
    }
    if (movingScoreObject)
        Tween::moveTo(movingScoreObject, Vec3{}, {.time = flightTime, .ease = Ease::Linear, .local = true});
    if (badge && winParent) {
        // The parent's local position is used as a local target for the badge, so the badge meets
        // the score only if both are measured in the same parent space. It shares flightTime with
        // the score, so they arrive together.
        const Vec3 target = winParent->localPosition();
        Tween::moveTo(badge->sceneObject(), Axes::xy(target.x, target.y),
            {.time = flightTime, .ease = Ease::Linear, .local = true});
    }
    Audio::play(VALUE_MOVE);
    co_yield RuxoWaitForSeconds(flightTime);

    Audio::play(VALUE_LAND);
    setActive(combinationBurstObject, true);
    setActive(multiplierObjectTrail, false);
    setActive(movingScoreObjectTrail, false);
    if (badge)
        badge->setEnabled(false);
    const std::string wonText = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(won));
    if (movingScoreObjectText)
        movingScoreObjectText->setText(wonText);
    // The label takes the multiplied amount while it is still hidden. It is shown below in the
    // same step that hides the moving copy, so the amount seems to stay on the button.
    if (credits)
        credits->setText(wonText);
    if (movingScoreObject && winLabel)
        Tween::moveTo(movingScoreObject, winLabel->transform()->localPosition(),
            {.time = LAND_TIME, .ease = Ease::Linear, .local = true});
    co_yield RuxoWaitForSeconds(LAND_TIME);

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t before = presenter->currentPayout;
    presenter->currentPayout += won;
    StartCoroutine(rollTo(before, presenter->currentPayout));
    setLabelAlpha(movingScoreObjectText, 0);
    setLabelAlpha(credits, 1);
    setActive(combinationBurstObject, false);

    // Raised only after the payout, so the whole routine above works on one rung and the next pick
    // finds the following one.
    ++pickCount;
    // Restarts the title period. Without this, the time spent on the reveal would count and the
    // titles could flip as soon as the swap resumes.
    lastTimeChanged = Time::gameTime();
    resumeCoroutine("swapping");
    setActive(infoObjectA, true);
    setActive(infoObjectB, false);
    setActive(infoObjectC, false);
    // Only buttons not yet picked react again; picked ones stay off for the rest of the game.
    for (int i = 0; i < buttonSelections.count(); ++i) {
        if (!pickedIndices.contains(i))
            CommonSceneObject::setObjectCollidersEnabled(buttonSelections[i], true);
    }
    if (pickCount >= LADDER_STEPS) {
        // The top rung ends the climb.
        ended = true;
        setAllColliders(false);
        StartCoroutine(revealRemainingPicks());
    }
}

// Opens the buttons the player left, one reveal each, then ends the game. It stops at the last
// button or when the outcome has no reveals left, whichever comes first.
Routine RarivuRivirClimb::revealRemainingPicks()
{
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_REVEALS);
    // Due at once, so the first button opened here also brings the first kitty sound.
    double kittyDue = Time::realTime();
    for (int index = 0; index < buttonSelections.count() && outcome->revealCount() > 0; ++index) {
        const Ref<Label> credits = at(revealTexts, index);
        const Ref<Sprite> sprite = spriteOf(buttonSelections[index]);
        // A visible credits label means a paid pick, and the losing sprite means the pick that
        // ended the climb. The test must come before getNextReveal, or opened buttons would use up
        // reveals meant for closed ones.
        if ((credits && credits->alpha() != 0) || (sprite && sprite->spriteName() == gameOverSpriteName))
            continue;
        const Shared<PickemPick> reveal = outcome->getNextReveal();
        setLabelAlpha(credits, 1);
        if (reveal->isGameOver) {
            setLabelAlpha(credits, 0);
            if (const Ref<Label> lose = at(loseLabels, index)) {
                lose->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits)));
                lose->sceneObject()->setActive(true);
                lose->setColor(LOSE_LABEL_COLOR);
            }
            showLosingSprite(index, true);
        } else {
            if (credits) {
                credits->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits)));
                EndReveal::greyOut(credits);
            }
            EndReveal::greyOut(sprite);
        }
        // Once the wait is being skipped, the sound and the pause are both left out, so the
        // remaining buttons open without a further yield.
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        // The kitty has her own timer, which a tap does not hurry.
        if (Time::realTime() >= kittyDue) {
            // The upper bound is taken as excluded, giving 1 or 2. Sound 1 holds the next one back
            // for 4 seconds, sound 2 for 2 seconds.
            const int which = Random::range(1, 3);
            Audio::play(KITTY_SOUND + std::to_string(which));
            kittyDue = Time::realTime() + (which == 1 ? 4 : 2);
        }
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    // Must be set before endGame starts, because that routine polls this flag and does not report
    // the end until it is true.
    finishedRevealing = true;
    StartCoroutine(endGame(0));
}

Routine RarivuRivirClimb::endGame(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    while (!finishedRevealing)
        co_yield RuxoWaitForSeconds(END_CHECK_INTERVAL);
    BonusGamePresenter::instance()->gameEnded();
}

Routine RarivuRivirClimb::rollTo(int64_t start, int64_t end)
{
    // A new count on the win label first ends the one still running there, so the label ends on the payout.
    co_yield StartCoroutine(winCounts->count(winLabel, BonusGamePresenter::paidFor(start),
        BonusGamePresenter::paidFor(end), {this, &RarivuRivirClimb::updateCreditsRoll}));
}

// The value has already been through paidFor in rollTo, so it is only formatted here; converting
// it again would show a wrong amount.
void RarivuRivirClimb::updateCreditsRoll(int64_t value)
{
    if (winLabel)
        winLabel->setText(CreditsEconomy::convertCredits(value, true));
}

void RarivuRivirClimb::setAllColliders(bool enabled)
{
    for (const Ref<SceneObject>& button : buttonSelections)
        CommonSceneObject::setObjectCollidersEnabled(button, enabled);
}

void RarivuRivirClimb::setLabelAlpha(const Ref<Label>& label, float alpha)
{
    if (label)
        label->setAlpha(alpha);
}

// greyed is false for the player's own losing pick and true for one shown at the end. The sprite
// is resized after its name changes, so that the size suits the new image.
void RarivuRivirClimb::showLosingSprite(int index, bool greyed)
{
    if (const Ref<Sprite> sprite = spriteOf(at(buttonSelections, index))) {
        sprite->setSpriteName(gameOverSpriteName);
        if (greyed)
            EndReveal::greyOut(sprite);
        sprite->makePixelPerfect();
    }
}

} // namespace casino
