/*
 * Runs a pick bonus on drums whose results come from a pick'em outcome. A touch takes the next
 * entry and either adds its credits to the presenter's payout, or ends the picking with a
 * collect-all or a game over. Both endings start revealRemainingPicks, which fills the unopened
 * drums and then sets finishedRevealing. endGame waits for that flag before it tells the presenter
 * that the game is over. A label's alpha doubles as state: 0 marks an unopened drum, so init must
 * clear the labels before the first pick.
 */
#include "games/t101/Tanker.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(Tanker, ChallengeGame);

namespace {

constexpr const char* AMBIENCE = "AmbienceTankerBg";
constexpr const char* CREDIT_HIT = "RevealCreditZezadeveri";
constexpr const char* COLLECT_ALL_HIT = "PipeBombTankerTruck";
constexpr const char* GAME_OVER_HIT = "RevealBadBonusT101";
constexpr const char* GET_OUT_VO = "B1GetOut";
constexpr const char* REVEAL_NOT_CHOSEN = "reveal_not_chosen";
constexpr float AMBIENCE_FADE_OUT = 0.3f;
constexpr float GET_OUT_DELAY = 2;
// Local units per second: flyCoin divides the distance by it, so 625 units take 0.5 seconds.
constexpr float COIN_SPEED = 1250;
constexpr float COIN_LINGER = 0.5f;
constexpr float SEQUENCE_TIME = 3;
constexpr float POPUP_END_DELAY = 1.5f;
constexpr float GAME_OVER_END_DELAY = 0.5f;
constexpr float WAIT_BEFORE_REVEALS = 0.5f;
constexpr float REVEAL_POLL = 0.1f;

/// The drums hold credits of the smallest bet; every figure of the raid shows what the player is paid.
std::string shown(int64_t credits)
{
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true);
}

} // namespace

void Tanker::describe(Description<Tanker>& type)
{
    type.field("buttonSelections", &Tanker::buttonSelections)
        .field("buttonPickMeAnimations", &Tanker::buttonPickMeAnimations)
        .field("revealTexts", &Tanker::revealTexts)
        .field("pipeBombSequenceObjects", &Tanker::pipeBombSequenceObjects)
        .field("tankerDriveAway", &Tanker::tankerDriveAway)
        .field("roadShake", &Tanker::roadShake)
        .field("lampsFade", &Tanker::lampsFade)
        .field("pipeBombWinPopup", &Tanker::pipeBombWinPopup)
        .field("bigWinText", &Tanker::bigWinText)
        .field("coinSpinSparkleTrail", &Tanker::coinSpinSparkleTrail)
        .field("winLabel", &Tanker::winLabel)
        .field("messageBoxLabel", &Tanker::messageBoxLabel)
        .field("collectAllSpriteName", &Tanker::collectAllSpriteName)
        .field("gameEndSpriteName", &Tanker::gameEndSpriteName)
        .method("onPickSelected", &Tanker::onPickSelected)
        .method("waitToEnd", &Tanker::waitToEnd);
}

// Creates the helpers and fetches the outcome that the picks read. Without an outcome the bonus
// ends at once and _didInit is not set here.
void Tanker::init()
{
    revealWait = makeShared<SkippableWait>();
    winCounts = makeShared<WinLabelCounts>();
    outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    for (const Ref<Label>& label : revealTexts) {
        if (label)
            label->setAlpha(0);
    }
    // Started before the outcome is checked, so the failing branch below has to stop it again.
    ambientTankerSound = Audio::play(AMBIENCE, 1, 0, 0, std::numeric_limits<float>::infinity());
    if (!outcome) {
        logError("Tanker - init - the bonus has no pick'em outcome, so it ends.");
        stopAmbience();
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

// The drum decides where the result appears, not what it is: getNextEntry is not told which drum
// was touched. An unknown drum or a missing entry ends the bonus.
void Tanker::onPickSelected(const Ref<SceneObject>& button)
{
    const int index = buttonSelections.indexOf(button);
    const Shared<PickemPick> pick = outcome ? outcome->getNextEntry() : nullptr;
    if (index < 0 || !pick) {
        logError("Tanker - onPickSelected - there is no pick for this drum, so the bonus ends.");
        for (const Ref<SceneObject>& other : buttonSelections)
            CommonSceneObject::setObjectCollidersEnabled(other, false);
        // No reveal routine runs on this path, so the flag is set by hand; otherwise endGame would
        // poll forever.
        finishedRevealing = true;
        StartCoroutine("endGame", endGame(0));
        return;
    }
    button->setActive(false);
    setActive(buttonPickMeAnimations.hasIndex(index) ? buttonPickMeAnimations[index] : nullptr, false);
    const Ref<Label> revealText = revealTexts.hasIndex(index) ? revealTexts[index] : nullptr;
    // Alpha 1 marks the drum as opened, which makes revealRemainingPicks pass over it.
    if (revealText)
        revealText->setAlpha(1);

    if (!pick->isGameOver)
        flyCoin(button, index);
    // Picking is over with either of these results, so the other drums must stop taking touches
    // while the reveals run. A plain credit pick leaves them on.
    if (pick->isCollectAll || pick->isGameOver) {
        for (const Ref<SceneObject>& other : buttonSelections)
            CommonSceneObject::setObjectCollidersEnabled(other, false);
    }

    if (pick->isCollectAll) {
        // Must be set before the reveal routine reads it, since it chooses the message, the payout
        // and whether the revealed credits are greyed.
        collectAllCredits = true;
        replaceRevealWithCA(revealText, index, false, false);
        StartCoroutine("revealRemainingPicks", revealRemainingPicks());
        startAnimation();
        Audio::play(COLLECT_ALL_HIT);
    } else if (pick->isGameOver) {
        replaceRevealWithCA(revealText, index, true, false);
        StartCoroutine("revealRemainingPicks", revealRemainingPicks());
        stopAmbience();
        Audio::play(GAME_OVER_HIT);
        Audio::play(GET_OUT_VO, 1, 0, GET_OUT_DELAY);
    } else {
        if (revealText)
            revealText->sceneObject()->setActive(true);
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        // The payout jumps to its new value at once and the label catches up. From 500, picks of
        // 200 and 300 count 500 to 700 and 700 to 1000, even if the second starts before the first
        // count has finished.
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += pick->credits;
        if (revealText)
            revealText->setText(shown(pick->credits));
        // Each pick counts on its own, from the payout at its own pick.
        StartCoroutine(
            winCounts->count(winLabel, before, presenter->currentPayout, {this, &Tanker::updateCreditsRoll}));
        Audio::play(CREDIT_HIT);
    }
}

// Clones the template at the drum, moves the clone to the win label and schedules its removal.
// Without a template or a label there is no coin, and the pick goes on as usual.
void Tanker::flyCoin(const Ref<SceneObject>& button, int index)
{
    if (!coinSpinSparkleTrail || !winLabel)
        return;
    const Ref<SceneObject> coin = instantiate(coinSpinSparkleTrail);
    coin->setActive(true);
    // The coin keeps the size that the template gives it under either parent.
    coin->transform()->setParent(button->transform()->parent(), Keep::Local);
    Tween::moveTo(coin, Vec3(), {.time = 0, .local = true});
    coin->transform()->setLocalPosition(Vec3());
    // The coin must share the label's parent before the distance is taken, because both positions
    // are local. At 1250 units the flight lasts 1 second and the coin is destroyed after 1.5.
    coin->transform()->setParent(winLabel->transform()->parent());
    const Vec3 target = winLabel->transform()->localPosition();
    const float duration = (coin->transform()->localPosition() - target).length() / COIN_SPEED;
    Tween::moveTo(coin, target, {.time = duration, .local = true});
    StartCoroutine(turnOffCoin(duration + COIN_LINGER, coin));
}

Routine Tanker::turnOffCoin(float waitTime, Ref<SceneObject> coin)
{
    co_yield RuxoWaitForSeconds(waitTime);
    // The coin is tested again because it may have gone during the wait.
    if (coin)
        destroy(coin);
}

// Shows a result that has no credit figure by reusing the drum itself: its label is hidden and the
// drum comes back with another sprite. onPickSelected has hidden the drum by then, hence the
// reactivation. A drum without a sprite is still shown.
void Tanker::replaceRevealWithCA(const Ref<Label>& revealText, int index, bool gameOverInstead, bool greyOutSprite)
{
    if (revealText)
        revealText->sceneObject()->setActive(false);
    const Ref<SceneObject> button = buttonSelections.hasIndex(index) ? buttonSelections[index] : nullptr;
    if (!button)
        return;
    button->setActive(true);
    if (const Ref<Sprite> sprite = button->component<Sprite>()) {
        sprite->setSpriteName(gameOverInstead ? gameEndSpriteName : collectAllSpriteName);
        sprite->markChanged();
        if (greyOutSprite)
            EndReveal::greyOut(sprite);
    }
}

// Plays the collect-all sequence next to the running reveals; its timer leads to waitToEnd, which
// starts endGame.
void Tanker::startAnimation()
{
    for (const Ref<SceneObject>& object : pipeBombSequenceObjects)
        setActive(object, true);
    for (const Ref<ClipPlayer>& clip : {tankerDriveAway, roadShake, lampsFade}) {
        if (clip)
            clip->play();
    }
    StartCoroutine(waitToEndLater());
}

Routine Tanker::waitToEndLater()
{
    co_yield RuxoWaitForSeconds(SEQUENCE_TIME);
    waitToEnd();
}

void Tanker::waitToEnd()
{
    for (const Ref<SceneObject>& object : pipeBombSequenceObjects)
        setActive(object, false);
    setActive(pipeBombWinPopup, true);
    if (bigWinText)
        bigWinText->setEnabled(true);
    StartCoroutine("endGame", endGame(POPUP_END_DELAY));
}

void Tanker::updateCreditsRoll(int64_t value)
{
    if (winLabel)
        winLabel->setText(shown(value));
}

// The delay is a minimum, since the polling then holds the end back until the reveals are done.
// After a collect-all the end comes no sooner than 3 + 1.5 = 4.5 seconds; ten unskipped reveals
// take about 0.5 + 10 * 0.5 = 5.5, so they decide.
Routine Tanker::endGame(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    while (!finishedRevealing)
        co_yield RuxoWaitForSeconds(REVEAL_POLL);
    stopAmbience();
    BonusGamePresenter::instance()->gameEnded();
}

Routine Tanker::revealRemainingPicks()
{
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_REVEALS);
    if (messageBoxLabel)
        messageBoxLabel->setText(Localize::text(collectAllCredits ? "congratulations_ex" : "game_over_2"));

    // The reveals are gathered first because a collect-all pays their sum before the first of them
    // is shown.
    List<Shared<PickemPick>> reveals;
    int64_t hidden = 0;
    while (const Shared<PickemPick> reveal = outcome->getNextReveal()) {
        hidden += reveal->credits;
        reveals.push_back(reveal);
    }
    if (collectAllCredits) {
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        // With a payout of 300 and hidden credits of 200 and 500, the popup text is set to 1000
        // straight away while the win label counts from 300 to 1000.
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += hidden;
        if (bigWinText)
            bigWinText->setText(shown(presenter->currentPayout));
        StartCoroutine(
            winCounts->count(winLabel, before, presenter->currentPayout, {this, &Tanker::updateCreditsRoll}));
    }

    int next = 0;
    for (int i = 0; i < revealTexts.count(); ++i) {
        // Reveals go to the unopened drums in index order. With drums 0 and 2 opened, the first
        // reveal lands on drum 1 and the second on drum 3; drums beyond the last reveal stay as
        // they are.
        if (!isUnopened(i) || next >= reveals.count())
            continue;
        const Shared<PickemPick> reveal = reveals[next++];
        setActive(buttonSelections.hasIndex(i) ? buttonSelections[i] : nullptr, false);
        setActive(buttonPickMeAnimations.hasIndex(i) ? buttonPickMeAnimations[i] : nullptr, false);
        const Ref<Label> label = revealTexts[i];
        label->setAlpha(1);
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap(REVEAL_NOT_CHOSEN));
        // Zero credits mark a special result, which gets a sprite in place of a figure. Credits
        // are greyed unless the player has collected them.
        if (reveal->credits != 0) {
            label->sceneObject()->setActive(true);
            if (!collectAllCredits)
                EndReveal::greyOut(label);
            label->setText(shown(reveal->credits));
        } else {
            replaceRevealWithCA(label, i, !reveal->isCollectAll, true);
        }
        // Once skipping starts, the loop no longer yields, so the remaining drums open together
        // and without sounds.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    // After a collect-all, waitToEnd starts endGame instead. Setting the flag afterwards is fine
    // because endGame waits out its delay before reading it.
    if (!collectAllCredits)
        StartCoroutine("endGame", endGame(GAME_OVER_END_DELAY));
    finishedRevealing = true;
}

// Can be called twice, as happens after a game over: the playing check keeps the second call from
// stopping the sound again.
void Tanker::stopAmbience()
{
    if (ambientTankerSound && ambientTankerSound->isPlaying())
        Audio::stopSound(ambientTankerSound, AMBIENCE_FADE_OUT);
}

// A missing label counts as opened, which lets the reveal loop use the label without another test.
// The index must be within revealTexts.
bool Tanker::isUnopened(int index) const
{
    return revealTexts[index] && revealTexts[index]->alpha() == 0;
}

} // namespace casino
