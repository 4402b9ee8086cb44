// The milestone's presentation on the map: the token's flight to the stop reached, and that stop's reward.

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/data/PrizeSource.h"
#include "core/scene/CommonRenderer.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRichesGame.h"
#include "features/quests/RaceToRichesInGameCounter.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "features/quests/RaceToRichesMapNode.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widgets.h"
#include "server/actions/CreditAction.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "store/CreditsEconomy.h"
#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"
#include "ui/touch/SwipeArea.h"

namespace casino {

namespace {

// Height of the flight's middle point above the midpoint of its start and landing, in local units.
// A flight from y 0 to y -200 passes through y 300.
constexpr float arcHeight = 400;
// Seconds between the starts of two successive coins. With ten coins the last one leaves at 9 *
// 0.125 = 1.125 s and lands a second later.
constexpr float coinStagger = 0.125f;

} // namespace

// Tweens run on their own while this routine sleeps, so each wait has to cover the tweens started
// before it. When a tween's time changes, its wait must change too.
Routine RaceToRichesMapDialog::playTokenAnimation()
{
    Audio::play(initSound);
    // Made transparent before the overlay is activated, so that it cannot show at full strength
    // before the fade begins.
    setTokenAlpha(0);
    overlayPanel->sceneObject()->setActive(true);
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &RaceToRichesMapDialog::setTokenAlpha}, {.time = 0.5f});
    Tween::moveTo(tokenPositioner->sceneObject(), Axes::y(0), {.time = 2, .ease = Ease::OutElastic, .local = true});
    co_yield RuxoWaitForSeconds(2);

    fadeInMainContent();
    co_yield RuxoWaitForSeconds(1);

    Tween::value(sceneObject(), 1.0f, 0.0f, {this, &RaceToRichesMapDialog::setTokenBlueGlowAlpha}, {.time = 0.5f});
    Audio::play(coinHopSound);
    // A node's place on the map is held by its parent. The token is not scaled with the map, so
    // that place is converted with the zoomed-out scale and the swipe area's vertical offset. For
    // an anchor of (100, -50) and an offset of 30, the landing is (55.4, 2.3).
    const Vec3 anchor = nodes[nodeOf(newMilestone)]->transform()->parent()->localPosition();
    const Vec3 start = tokenPositioner->localPosition();
    const Vec3 landing{anchor.x * SCALE_AT_ZOOM_OUT,
        anchor.y * SCALE_AT_ZOOM_OUT + swipeArea->transform()->localPosition().y, start.z};
    const Vec3 arc{(start.x + landing.x) / 2, (start.y + landing.y) / 2 + arcHeight, (start.z + landing.z) / 2};
    Tween::moveAlong(tokenPositioner->sceneObject(), {start, arc, landing},
        {.time = 1, .ease = Ease::Linear, .local = true, .leadIn = false});
    Tween::scaleTo(
        tokenPositioner->sceneObject(), tokenPositioner->localScale() * 0.5f, {.time = 1, .ease = Ease::OutQuad});
    co_yield RuxoWaitForSeconds(1);

    landToken();
}

// Turns the finished flight into progress: the stop lights up, the player's count moves on, and
// the stop's reward starts. The token is destroyed here, but its positioner stays, because the
// coin fountain reads the landing place from it.
void RaceToRichesMapDialog::landToken()
{
    tokenParticles->stop();
    tokenLandParticles->play();
    destroy(token);
    nodes[nodeOf(newMilestone)]->setHighlighted();
    SlotsPlayer::instance()->questCollectibles = newMilestone;
    placePlayerIconAtNode(playerIcon->sceneObject(), newMilestone, false, 0);
    if (SpinPanel::instance() && RaceToRichesInGameCounter::instance)
        RaceToRichesInGameCounter::instance->updateCounter();
    hasTokenLanded = true;

    // Raised before the reward is chosen, so that finishUnplayedReward does not open a second
    // dialog for it. Credits paid on the map are guarded by didPayMilestone instead.
    didStartReward = true;
    // The branches differ in when the player may close the map. The coin rewards unlock the button
    // after the last coin, the daily bonus does so itself, and the gift and mini game hide the map
    // instead. A type not listed has nothing to play, so the button is enabled at once.
    if (rewardType == "avg_wager_reward")
        startCoinFountain();
    else if (rewardType == "coin_reward")
        StartCoroutine(doPersonalPayout());
    else if (rewardType == "daily_bonus")
        StartCoroutine(doDailyBonus());
    else if (rewardType == "mystery_gift")
        StartCoroutine(doMysteryGift());
    else if (rewardType == "mini_game")
        StartCoroutine(doMiniGame());
    else
        closeButton->setEnabled(true);
}

// Also fades the overlay, which carries on alone when the token is gone or has no renderer.
void RaceToRichesMapDialog::setTokenAlpha(float alpha)
{
    setOverlayPanelAlpha(alpha);
    if (const Ref<Renderer> renderer = token ? token->component<Renderer>() : nullptr)
        renderer->material()->setColor(Color(1, 1, 1, alpha));
}

void RaceToRichesMapDialog::setOverlayPanelAlpha(float alpha)
{
    overlayPanel->setAlpha(alpha);
}

void RaceToRichesMapDialog::setTokenBlueGlowAlpha(float alpha)
{
    tokenBlueGlow->setAlpha(alpha);
}

// Expects coinFliesFinished to be zero, since completeCoinFly counts from there to decide when to
// pay and when to finish.
void RaceToRichesMapDialog::startCoinFountain()
{
    Audio::play(coinLandSound);
    const Vec3 at = tokenPositioner->localPosition();
    const Ref<Transform> burst = milestoneRewardAnimator->transform();
    burst->setLocalPosition({at.x, at.y, burst->localPosition().z});
    milestoneRewardLabel->setText(CreditsEconomy::convertCredits(stopCredits));
    milestoneRewardAnimator->sceneObject()->setActive(true);
    Audio::play("CoinShowerLoop");

    for (int i = 0; i < FLYING_COIN_COUNT; ++i) {
        const Ref<SceneObject> coin =
            platform::Widgets::addChild(tokenPositioner->parent()->sceneObject(), coinFlyTemplate);
        coin->setActive(true);
        coin->transform()->setLocalPosition(at);
        const Vec3 end{at.x + static_cast<float>(Random::range(-500, 500)), at.y - 500, at.z};
        // The midpoint lies 250 below the start and is then raised by 400 to 600, so each coin
        // first climbs and then falls. With a start of (0, 0), an end of (200, -500) and a raise
        // of 500, the middle is (100, 250).
        const Vec3 middle{(at.x + end.x) / 2, (at.y + end.y) / 2 + static_cast<float>(Random::range(400, 600)), at.z};
        Tween::moveAlong(coin, {at, middle, end},
            {.time = 1,
                .delay = i * coinStagger,
                .ease = Ease::Linear,
                .local = true,
                .leadIn = false,
                .onComplete = {this, [this, coin] { completeCoinFly(coin); }}});
    }
}

void RaceToRichesMapDialog::completeCoinFly(Ref<SceneObject> obj)
{
    // The first coin to land pays the whole amount; the others are only for show.
    if (coinFliesFinished++ == 0)
        payMilestoneCredits();
    if (coinFliesFinished == FLYING_COIN_COUNT) {
        Audio::play("CoinShowerTerm");
        Audio::playWithDelay(endNormalSound, 0.8f);
        closeButton->setEnabled(true);
        setNextRewardDisplay();
    }
    destroy(obj);
}

// These are the types whose landing leads to startCoinFountain, so the list must stay in step with
// landToken.
bool RaceToRichesMapDialog::paysOnTheMap() const
{
    return rewardType == "avg_wager_reward" || rewardType == "coin_reward";
}

void RaceToRichesMapDialog::payMilestoneCredits()
{
    // The exchange returns the old flag and sets it in one step, so whichever of the fountain and
    // finishUnplayedReward comes first pays, and the other does nothing.
    if (std::exchange(didPayMilestone, true))
        return;
    milestoneCredits = stopCredits;
    SlotsPlayer::instance()->credits->collect(stopCredits, PrizeSource::RaceToRiches, "path to riches", false, true);
}

void RaceToRichesMapDialog::finishUnplayedReward()
{
    if (newMilestone < 1)
        return;
    // Tested before didStartReward because a started coin reward may still be unpaid: its credits
    // arrive only when the first coin lands, at least a second after the token.
    if (paysOnTheMap()) {
        payMilestoneCredits();
        return;
    }
    if (didStartReward)
        return;
    // The other rewards are played by their own dialogs, which pay whether or not a map is there to return to.
    didStartReward = true;
    if (rewardType == "daily_bonus")
        claimDailyBonus();
    else if (rewardType == "mystery_gift")
        MysteryGiftBaseDialog::showDialog(stopOutcome, 0);
    else if (rewardType == "mini_game")
        RaceToRichesGame::showDialog(stopReward, stopOutcome);
}

void RaceToRichesMapDialog::claimDailyBonus()
{
    isClaimingDailyBonus = true;
    CreditAction::claimTimerCredits(CreditAction::NO_PAYOUT_NUMBER, "bonus", false);
}

Routine RaceToRichesMapDialog::doPersonalPayout()
{
    Audio::play(coinLandSpecialInitSound);
    Audio::play(coinLandPayoutSound);
    personalPayoutAnimator->sceneObject()->setActive(true);
    co_yield RuxoWaitForSeconds(1);

    // The count-up lasts two seconds less than the animation and never a negative time: a 5 s clip
    // gives 3 s, a 1.5 s clip gives 0. It only shows the figure; the fountain that follows
    // collects the credits.
    const float length = personalPayoutAnimator->currentLength();
    co_yield StartCoroutine(
        SlotUtils::rollup(0, stopCredits, personalPayoutWinAmountLabel, true, std::max(0.0f, length - 2), false, true));
    co_yield RuxoWaitForSeconds(1);
    startCoinFountain();
}

Routine RaceToRichesMapDialog::doDailyBonus()
{
    shouldRestartGameMusic = true;
    Audio::play(coinLandSpecialInitSound);
    claimDailyBonus();
    // The bonus's own dialog comes back to a fresh map; should it never come, this one must still let the player go.
    closeButton->setEnabled(true);
    // The yield is also what makes this function a coroutine.
    co_yield RuxoWaitForSeconds(1);
}

Routine RaceToRichesMapDialog::doMysteryGift()
{
    shouldRestartGameMusic = true;
    Audio::play(coinLandSpecialInitSound);
    // Leaves the landing in view for a moment before the map's content is hidden and the gift's
    // dialog takes over.
    co_yield RuxoWaitForSeconds(SPECIAL_PRIZE_DELAY);
    sizer->sceneObject()->setActive(false);
    MysteryGiftBaseDialog::showDialog(stopOutcome, 0);
}

Routine RaceToRichesMapDialog::doMiniGame()
{
    shouldRestartGameMusic = true;
    Audio::play(coinLandVaultSound);
    co_yield RuxoWaitForSeconds(SPECIAL_PRIZE_DELAY);
    sizer->sceneObject()->setActive(false);
    RaceToRichesGame::showDialog(stopReward, stopOutcome);
}

} // namespace casino
