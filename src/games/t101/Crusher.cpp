/*
 * Plays a pick game in which coins fill the pips of five jackpots until one reaches its threshold
 * and pays. init builds the jackpots, and onPickSelected starts handlePick, which flies a coin to
 * the next pip and then either frees the remaining coins or goes on to rollup. rollup shows the
 * amount, and revealRemainingPicks turns over the unpicked coins and ends the bonus.
 * enabledButtons holds the coins not yet picked, and their colliders stay off while a pick is
 * being played.
 */
#include "games/t101/Crusher.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "games/common/SceneParts.h"
#include "games/t101/CrusherGameInfo.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressivePools.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(Crusher, ChallengeGame);

namespace {

constexpr int JACKPOTS = 5;
// Index of the last jackpot, the one with a threshold of 3 and the crusher and skull scenes. The
// tables for the jackpots run in the same order, so an index means the same jackpot in all of
// them.
constexpr int ROBOT = 4;
constexpr const char* SHEEN_CLIP = "T1_CommonBonus_Pickme_sheen_ani";
constexpr const char* WIN_SOUNDS[] = {"RevealProgressiveT1", "KRComeWithMeIfYouWannaLive",
    "S1AreYouSayingFromTheFuture", "B1IllBeBack", "RevealProgressiveAdvance"};
constexpr float COIN_LINGER = 0.4f;
constexpr float SKULL_TIME = 1;
constexpr float BAR_FORWARD_Z = -300;
constexpr float AFTER_ROLLUP = 0.5f;
constexpr float BEFORE_END = 0.5f;

} // namespace

void Crusher::describe(Description<Crusher>& type)
{
    type.field("buttonSelections", &Crusher::buttonSelections)
        .field("buttonPickMeAnimations", &Crusher::buttonPickMeAnimations)
        .field("qorvexPips", &Crusher::qorvexPips)
        .field("duvuPips", &Crusher::duvuPips)
        .field("ruredPips", &Crusher::ruredPips)
        .field("brakkusPips", &Crusher::brakkusPips)
        .field("zezadeveriPips", &Crusher::zezadeveriPips)
        .field("qorvexValueBar", &Crusher::qorvexValueBar)
        .field("duvuValueBar", &Crusher::duvuValueBar)
        .field("ruredValueBar", &Crusher::ruredValueBar)
        .field("brakkusValueBar", &Crusher::brakkusValueBar)
        .field("zezadeveriValueBar", &Crusher::zezadeveriValueBar)
        .field("progressiveLabels", &Crusher::progressiveLabels)
        .field("winPopup", &Crusher::winPopup)
        .field("winboxLightningAnimation", &Crusher::winboxLightningAnimation)
        .field("crusher", &Crusher::crusher)
        .field("robotJunk", &Crusher::robotJunk)
        .field("crusherLightningAnimation", &Crusher::crusherLightningAnimation)
        .field("winLabel", &Crusher::winLabel)
        .field("instructionLabel", &Crusher::instructionLabel)
        .field("coinSpinSparkleTrail", &Crusher::coinSpinSparkleTrail)
        .field("crusherAreaSkull", &Crusher::crusherAreaSkull)
        .field("zezadeveriWinSkull", &Crusher::zezadeveriWinSkull)
        .method("onPickSelected", &Crusher::onPickSelected)
        .method("onSkullArrived", &Crusher::onSkullArrived);
}

void Crusher::init()
{
    // Made before the outcome is checked, as revealRemainingPicks uses it without a null test.
    revealWait = makeShared<SkippableWait>();
    _outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    makeJackpots();
    // The jackpot is paid as shown, at the bet, so the presenter must not multiply it again.
    BonusGamePresenter::instance()->useMultiplier = false;
    Audio::switchMusicKey(Audio::soundMap("progressive_idle"), -1);
    Audio::stopMusic(2);
    // Each sheen starts at a random point of its clip, so the coins do not glint in step.
    for (const Ref<ClipPlayer>& sheen : buttonPickMeAnimations) {
        if (!sheen)
            continue;
        sheen->play(SHEEN_CLIP);
        if (const Shared<ClipState> state = sheen->state(SHEEN_CLIP))
            state->setNormalizedTime(Random::value());
    }
    // This list shrinks as coins are picked, while buttonSelections keeps them all and so gives
    // each coin a lasting index.
    enabledButtons = buttonSelections;
    if (!_outcome) {
        logError("Crusher - init - the bonus has no pick'em outcome, so it ends.");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

// Builds one record per jackpot and writes its amount on its label. A jackpot with a pool takes
// the pool's credits, and one without takes its paytable amount. With three pools, jackpots 4, 3
// and 2 get pools 0, 1 and 2, while 1 and 0 fall back to the paytable.
void Crusher::makeJackpots()
{
    const List<Ref<SceneObject>>* pips[] = {&qorvexPips, &duvuPips, &ruredPips, &brakkusPips, &zezadeveriPips};
    const Ref<SceneObject> bars[] = {qorvexValueBar, duvuValueBar, ruredValueBar, brakkusValueBar, zezadeveriValueBar};
    const char* labels[] = {"qorvex", "duvu", "rured", "brakkus", "zezadeveri"};
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    // With no base game the wager counts as 1, so that the products below still give an amount.
    const int64_t wager = baseGame ? baseGame->multiplier() : 1;
    const List<Shared<JSON>> pools =
        baseGame && baseGame->slotGameData ? baseGame->slotGameData->progressivePools : List<Shared<JSON>>();
    for (int i = 0; i < JACKPOTS; ++i) {
        const std::string key = "P" + std::to_string(i + 1);
        const int threshold = i == ROBOT ? 3 : 2;
        // The pools are listed from the robot's down to the first.
        const int poolIndex = JACKPOTS - 1 - i;
        if (pools.count() > poolIndex) {
            const std::string pool = pools[poolIndex]->getString("key_name");
            crusherGameInfo.push_back(
                makeShared<CrusherGameInfo>(key, threshold, 0, pool, labels[i], *pips[i], bars[i], 0));
            const Shared<ProgressivePools> playerPools = SlotsPlayer::instance()->progressivePools;
            // Without the player's pools the jackpot shows and pays 0.
            const int64_t amount = playerPools ? playerPools->getPoolCredits(pool, wager, false) : 0;
            crusherGameInfo.back()->progressiveAmount = amount;
            if (progressiveLabels.hasIndex(i) && progressiveLabels[i])
                progressiveLabels[i]->setText(CommonText::formatNumber(amount));
            continue;
        }
        // The multipliers go in here, as the presenter's own is switched off in init: a base of
        // 100 at a wager of 3 and a base multiplier of 2 gives 600.
        const int64_t base = BonusGamePaytable::getBasePayoutCreditsForPaytable("pickem", PAYTABLE_NAME, key, -1)
            * wager * GameState::baseWagerMultiplier();
        crusherGameInfo.push_back(
            makeShared<CrusherGameInfo>(key, threshold, 0, "", labels[i], *pips[i], bars[i], base));
        crusherGameInfo.back()->progressiveAmount = base;
        if (progressiveLabels.hasIndex(i) && progressiveLabels[i])
            progressiveLabels[i]->setText(CreditsEconomy::convertCredits(base));
    }
}

// A coin that has been picked is no longer in enabledButtons, so a second touch on it does
// nothing.
void Crusher::onPickSelected(const Ref<SceneObject>& button)
{
    if (!enabledButtons.contains(button))
        return;
    StartCoroutine(handlePick(button));
}

// Turns a pick's key into a table index: "P1" gives 0 and "P5" gives 4. Other text gives -1, which
// callers must test before indexing.
int Crusher::jackpotOf(const std::string& pick)
{
    for (int i = 0; i < JACKPOTS; ++i) {
        if (pick == "P" + std::to_string(i + 1))
            return i;
    }
    return -1;
}

// Does nothing for a null object or one without a sprite, so a missing pip can be passed straight
// in.
void Crusher::setSprite(const Ref<SceneObject>& object, const std::string& name)
{
    if (const Ref<Sprite> sprite = object ? object->component<Sprite>() : nullptr)
        sprite->setSpriteName(name);
}

// Plays one pick from touch to result. On a jackpot with a threshold of 2, the first coin takes
// count from 0 to 1 and the player picks again; the second takes it to 2 and the jackpot is paid.
Routine Crusher::handlePick(Ref<SceneObject> button)
{
    // Runs before the picked coin leaves the list, so that coin's collider goes off too. It then
    // stays off, because only coins still on the list are switched on again.
    for (const Ref<SceneObject>& coin : enabledButtons)
        CommonSceneObject::setObjectCollidersEnabled(coin, false);
    // Looked up in the full list, since the sheens are stored in that order.
    const int index = buttonSelections.indexOf(button);
    enabledButtons.remove(button);
    if (buttonPickMeAnimations.hasIndex(index) && buttonPickMeAnimations[index])
        buttonPickMeAnimations[index]->sceneObject()->setActive(false);
    const Shared<PickemPick> pick = _outcome->getNextEntry();
    Audio::play("PickMeZezadeveri");
    Ref<SceneObject> coin;
    if (coinSpinSparkleTrail) {
        coin = instantiate(coinSpinSparkleTrail, button->transform()->parent());
        coin->transform()->setLocalPosition({0, 0, 0});
        coin->setActive(true);
    }
    const int jackpot = pick ? jackpotOf(pick->pick) : -1;
    if (jackpot < 0) {
        // A coin of no jackpot fills nothing, and the player picks again.
        if (coin)
            destroy(coin);
        for (const Ref<SceneObject>& other : enabledButtons)
            CommonSceneObject::setObjectCollidersEnabled(other, true);
        co_return;
    }
    const Shared<CrusherGameInfo> info = crusherGameInfo[jackpot];
    setSprite(button, REVEAL_SPRITE_NAMES[jackpot]);
    // The count before this coin is also the index of the next empty pip, so it must be read
    // before it is raised. Past the last pip there is none to fly to, but the coin still counts.
    const Ref<SceneObject> pip = info->pipReference.hasIndex(info->count) ? info->pipReference[info->count] : nullptr;
    ++info->count;
    if (coin && pip) {
        // Put under the pip's own parent, so that the pip's local position is a valid target for
        // the local tween.
        coin->transform()->setParent(pip->transform()->parent());
        co_yield RuxoTweenYieldInstruction(Tween::moveTo(
            coin, pip->transform()->localPosition(), {.time = COIN_TWEEN_TIME, .ease = Ease::Linear, .local = true}));
    }
    Audio::play("RevealProgressiveAdvance");
    co_yield StartCoroutine(turnOffCoin(COIN_LINGER, coin));
    setSprite(pip, REVEAL_SPRITE_NAMES[jackpot]);
    // Comes before the threshold test, so the last crush is seen in full before the win starts.
    if (jackpot == ROBOT)
        co_yield StartCoroutine(changeRobotCrusher());

    if (info->count < info->threshold) {
        for (const Ref<SceneObject>& other : enabledButtons)
            CommonSceneObject::setObjectCollidersEnabled(other, true);
        co_return;
    }
    // Set before rollup starts, which counts up to this value.
    BonusGamePresenter::instance()->currentPayout = info->progressiveAmount;
    Audio::play(WIN_SOUNDS[jackpot]);
    co_yield StartCoroutine(rollup(jackpot));
}

// The wait is kept even without a coin, so the pace of a pick does not depend on the sparkle
// template being there.
Routine Crusher::turnOffCoin(float waitTime, Ref<SceneObject> coin)
{
    co_yield RuxoWaitForSeconds(waitTime);
    if (coin)
        destroy(coin);
}

// Moves the crusher one stage on per robot coin. robotStateIndex goes from 0 to 3 and indexes the
// heights and sprites with 0, 1 and 2, so the test at the top keeps a further call from reading
// past them.
Routine Crusher::changeRobotCrusher()
{
    if (robotStateIndex >= 3)
        co_return;
    if (crusherLightningAnimation) {
        crusherLightningAnimation->sceneObject()->setActive(true);
        crusherLightningAnimation->play();
    }
    const Ref<PlayingAudio> sound = Audio::play("MetalCrusherPt1");
    // The crusher moves for as long as its sound lasts, or for a fixed time when no sound was
    // started.
    const float moveTime = sound ? Audio::getAudioClipLength("MetalCrusherPt1") : CRUSHER_TWEEN_TIME;
    if (crusher) {
        const Vec3 place = crusher->transform()->localPosition();
        co_yield RuxoTweenYieldInstruction(
            Tween::moveTo(crusher, Vec3(place.x, CRUSHER_Y_COORDS[robotStateIndex], place.z),
                {.time = moveTime, .ease = Ease::Linear, .local = true}));
    }
    if (crusherLightningAnimation) {
        crusherLightningAnimation->stop();
        crusherLightningAnimation->sceneObject()->setActive(false);
    }
    if (robotJunk)
        robotJunk->setSpriteName(ROBOT_SPRITE_NAMES[robotStateIndex]);
    // Raised only after the height and sprite for this stage have been read. The third stage
    // brings it to 3 and plays the closing sound to its end.
    ++robotStateIndex;
    if (robotStateIndex == 3) {
        Audio::play("MetalCrusherPt2");
        co_yield RuxoWaitForSeconds(Audio::getAudioClipLength("MetalCrusherPt2"));
    }
}

// Brings the bar to the popup, counts up the win, undoes each of those moves and then goes on to
// the reveals. The parts are optional: a missing one drops its own effect, and the payout count
// and the reveals still run.
Routine Crusher::rollup(int jackpotIndex)
{
    setActive(instructionLabel, false);
    for (const Ref<ClipPlayer>& sheen : buttonPickMeAnimations) {
        if (sheen)
            sheen->sceneObject()->setActive(false);
    }
    const Shared<CrusherGameInfo> info = crusherGameInfo[jackpotIndex];
    const Ref<SceneObject> bar = info->valueBar;
    // Kept from before the bar is changed, so that its exact place, depth included, can be
    // restored at the end.
    const Vec3 barLocal = bar ? bar->transform()->localPosition() : Vec3();
    if (bar)
        bar->transform()->setLocalPosition({barLocal.x, barLocal.y, BAR_FORWARD_Z});
    if (jackpotIndex == ROBOT && crusherAreaSkull && zezadeveriWinSkull) {
        // Saved for the way back. The skull's tween runs beside the bar's, and onSkullArrived
        // swaps the moving skull for the one in the win area.
        skullStart = crusherAreaSkull->transform()->localPosition();
        Tween::moveTo(crusherAreaSkull, zezadeveriWinSkull->transform()->localPosition(),
            {.time = SKULL_TIME, .ease = Ease::Linear, .local = true, .onComplete = {this, &Crusher::onSkullArrived}});
    }
    if (bar && winPopup) {
        Tween::scaleTo(bar, Vec3(2, 2, 1), {.time = BAR_TWEEN_TIME, .ease = Ease::Linear});
        const Vec3 popup = winPopup->transform()->position();
        // Only x and y come from the popup; the bar keeps its own depth, so BAR_FORWARD_Z still
        // holds during the flight.
        co_yield RuxoTweenYieldInstruction(Tween::moveTo(bar, Vec3(popup.x, popup.y, bar->transform()->position().z),
            {.time = BAR_TWEEN_TIME, .ease = Ease::Linear}));
    }
    setActive(winPopup, true);
    if (winboxLightningAnimation) {
        winboxLightningAnimation->sceneObject()->setActive(true);
        winboxLightningAnimation->play();
    }
    co_yield StartCoroutine(SlotUtils::rollup(0, BonusGamePresenter::instance()->currentPayout, winLabel));
    co_yield RuxoWaitForSeconds(AFTER_ROLLUP);
    setActive(winPopup, false);
    if (winboxLightningAnimation)
        winboxLightningAnimation->sceneObject()->setActive(false);
    // The same test as on the way in, as skullStart is set only there. The skulls are swapped back
    // before the moving one goes home, and that tween is not waited for.
    if (jackpotIndex == ROBOT && crusherAreaSkull && zezadeveriWinSkull) {
        zezadeveriWinSkull->setActive(false);
        crusherAreaSkull->setActive(true);
        Tween::moveTo(crusherAreaSkull, skullStart, {.time = SKULL_TIME, .ease = Ease::Linear, .local = true});
    }
    if (bar) {
        Tween::scaleTo(bar, Vec3(1, 1, 1), {.time = BAR_TWEEN_TIME, .ease = Ease::Linear});
        co_yield RuxoTweenYieldInstruction(
            Tween::moveTo(bar, info->originalBarPos, {.time = BAR_TWEEN_TIME, .ease = Ease::Linear}));
        // The tween ran in world space, so the saved local position is set last to put the bar
        // back exactly, with the depth it had before BAR_FORWARD_Z.
        bar->transform()->setLocalPosition(barLocal);
    }
    co_yield StartCoroutine(revealRemainingPicks());
}

void Crusher::onSkullArrived()
{
    setActive(crusherAreaSkull, false);
    setActive(zezadeveriWinSkull, true);
}

// Shows what the unpicked coins held, then ends the bonus. Once the player skips, the sounds and
// the waits between coins fall away, so the rest turn over within one frame.
Routine Crusher::revealRemainingPicks()
{
    for (int i = 0; i < enabledButtons.count(); ++i) {
        const Shared<PickemPick> reveal = _outcome->getNextReveal();
        // With no reveal left for it, a coin keeps its look and is not greyed.
        if (!reveal)
            continue;
        const Ref<SceneObject> coin = enabledButtons[i];
        if (const int jackpot = jackpotOf(reveal->pick); jackpot >= 0)
            setSprite(coin, REVEAL_SPRITE_NAMES[jackpot]);
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap("reveal_not_chosen"));
        EndReveal::greyOut(coin->component<Sprite>());
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    // This pause is not skippable, so the revealed coins can be seen for a moment even after a
    // skip.
    co_yield RuxoWaitForSeconds(BEFORE_END);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
