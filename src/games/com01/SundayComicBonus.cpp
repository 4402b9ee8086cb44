/*
 * Directs a bonus of three stages by switching their scene objects on and off: a banner, a board
 * of tiles and a jackpot round. The tile stage reports back through endPickem, which either ends
 * the game or opens the jackpot round, and that round reports back through endPostpickem. The win
 * builds up in the presenter's currentPayout, while the number of picks left is held here and
 * changed by the tile stage. Every route finishes in endGame, which hands control to the
 * presenter.
 */
#include "games/com01/SundayComicBonus.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "games/com01/SundayComicPostpickem.h"
#include "games/common/SceneParts.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/LabelWrapper.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressivePools.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(SundayComicBonus, ChallengeGame);

void SundayComicBonus::describe(Description<SundayComicBonus>& type)
{
    type.field("prePickemGame", &SundayComicBonus::prePickemGame)
        .field("pickemGame", &SundayComicBonus::pickemGame)
        .field("postPickemGame", &SundayComicBonus::postPickemGame)
        .field("progressiveParent", &SundayComicBonus::progressiveParent)
        .field("characterParent", &SundayComicBonus::characterParent)
        .field("progressiveTexts", &SundayComicBonus::progressiveTexts)
        .field("winLabel", &SundayComicBonus::winLabel)
        .field("picksRemainingLabel", &SundayComicBonus::picksRemainingLabel)
        .field("priceInformationParent", &SundayComicBonus::priceInformationParent)
        .field("titleParent", &SundayComicBonus::titleParent)
        .field("coverTexture", &SundayComicBonus::coverTexture)
        .method("updateCreditsRoll", &SundayComicBonus::updateCreditsRoll);
}

void SundayComicBonus::init()
{
    // May be null; the check comes after the first screen has been set up below. The tile stage
    // draws both its picks and its final reveals from this one outcome.
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    if (titleParent) {
        // Gives null for a missing child as well as for a child without a Label, which is why
        // title and prePickTitle are tested wherever they are used.
        const auto labelOf = [&](std::string_view name) {
            const Ref<SceneObject> child = CommonSceneObject::findDirectChild(titleParent, name);
            return child ? child->component<Label>() : nullptr;
        };
        title = labelOf("Text");
        prePickTitle = labelOf("PrePickTitle");
        powSymbol = CommonSceneObject::findDirectChild(titleParent, "Pow Symbol");
    }
    setProgressiveAmounts();
    startPrepickem();
    // _didInit stays unset on this path, and the game ends with whatever payout the presenter
    // already holds.
    if (!pickemOutcome) {
        logError("SundayComicBonus - init - the bonus has no pick'em outcome, so it ends.");
        endGame();
        return;
    }
    _didInit = true;
}

void SundayComicBonus::setProgressiveAmounts()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    // Without a base game the wager counts as 1, and the pool list below is empty, so the amounts
    // come from the paytable.
    const int64_t wager = baseGame ? baseGame->multiplier() : 1;
    const List<Shared<JSON>> pools =
        baseGame && baseGame->slotGameData ? baseGame->slotGameData->progressivePools : List<Shared<JSON>>();
    const Shared<LobbyGame> game = GameState::game();
    const std::string key = game ? game->keyName : std::string();
    // Chosen by the first match in the game's key. A key that matches neither leaves no paytable,
    // and with no pools either, each jackpot then shows an amount of 0.
    const char* paytable = containsText(key, "com01") ? COM01_PAYTABLE_NAME
        : containsText(key, "com02")                  ? COM02_PAYTABLE_NAME
                                                      : nullptr;
    for (int k = 0; k < progressiveTexts.count(); ++k) {
        const Ref<Label> label = progressiveTexts[k] ? progressiveTexts[k]->component<Label>() : nullptr;
        // A slot without a label is skipped but keeps its place in the count, so the jackpots
        // after it still line up with their own pool or paytable row.
        if (!label)
            continue;
        int64_t amount = 0;
        // Pools listed in the game data take precedence over the paytable. The two are not mixed:
        // a jackpot whose pool is missing shows what the pool lookup gives, not a paytable amount.
        if (!pools.empty()) {
            // The game data lists at least as many pools as there are jackpots; one more is a key of nothing.
            const std::string pool = pools.hasIndex(k) ? pools[k]->getString("key_name") : std::string();
            const Shared<ProgressivePools> playerPools = SlotsPlayer::instance()->progressivePools;
            amount = playerPools ? playerPools->getPoolCredits(pool, wager, false) : 0;
        } else if (paytable) {
            // The pool lookup above receives the wager as an argument, whereas the paytable figure
            // is scaled here: a base of 1000 at a wager of 20 and a base multiplier of 1 shows
            // 20000.
            amount = BonusGamePaytable::getBasePayoutCreditsForPaytable("wheel", paytable, "-1", k) * wager
                * GameState::baseWagerMultiplier();
        }
        // SundayComicPostpickem recognises the won jackpot by comparing the text on the board with
        // convertCredits(amount, true). A change of format here must be made there as well, or no
        // jackpot would match.
        label->setText(CreditsEconomy::convertCredits(amount, true));
    }
}

void SundayComicBonus::startPrepickem()
{
    if (title) {
        title->setEnabled(false);
        CommonEffects::addOscillateTextColorEffect(
            title, {Color::green(), Color::magenta(), Color::blue(), Color::white()}, TITLE_COLOR_SPEED);
    }
    if (prePickTitle)
        prePickTitle->setEnabled(true);
    setActive(prePickemGame, true);
    setActive(priceInformationParent, true);
    for (const Ref<SceneObject>& object : {powSymbol, pickemGame, postPickemGame, progressiveParent, characterParent})
        setActive(object, false);
}

void SundayComicBonus::endPrepickem()
{
    // The banner's objects go before startPickem shows the board, so the two stages are not on
    // screen together.
    setActive(prePickemGame, false);
    setActive(priceInformationParent, false);
    if (prePickTitle)
        prePickTitle->setEnabled(false);
    if (title)
        title->setColor(Color::white());
    startPickem();
}

void SundayComicBonus::startPickem()
{
    if (title) {
        title->setEnabled(true);
        // The same label serves both later stages; startPostpickem replaces this text with its
        // own.
        title->setText(Localize::text(PICK_SCREEN_TITLE));
    }
    if (prePickTitle)
        prePickTitle->setEnabled(false);
    setActive(powSymbol, true);
    setActive(progressiveParent, true);
    setActive(coverTexture, false);
    // Switches on the label's parent rather than the label, so whatever else sits under that
    // parent appears with it.
    if (winLabel && winLabel->transform()->parent())
        winLabel->transform()->parent()->sceneObject()->setActive(true);
    setActive(pickemGame, true);
    setActive(characterParent, true);
}

void SundayComicBonus::endPickem()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The tile stage stores this outcome only when a picked tile held the POW, so its absence
    // means that no jackpot was won.
    if (manager->outcomes.contains(BonusGameType::CHALLENGE_BONUS))
        progressiveOutcome = manager->outcomes.valueOr(BonusGameType::CHALLENGE_BONUS).as<WheelOutcome>();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!progressiveOutcome) {
        // The presenter multiplies the whole win as it ends the game.
        endGame();
        return;
    }
    // The jackpot is added at the bet already, so the picks' win is multiplied now and never again.
    presenter->currentPayout *= manager->currentMultiplier;
    // Picks worth 300 at a multiplier of 5 have just become 1500. A jackpot of 20000 then brings
    // the payout to 21500, which must not be multiplied again when the game ends.
    presenter->useMultiplier = false;
    // Written without paidFor, because the multiplier is already inside currentPayout.
    updateCreditsRoll(presenter->currentPayout);
    setActive(pickemGame, false);
    startPostpickem();
}

void SundayComicBonus::startPostpickem()
{
    if (title)
        title->setText(Localize::text(POST_PICK_SCREEN_TITLE));
    setActive(postPickemGame, true);
    const Ref<SundayComicPostpickem> post =
        postPickemGame ? postPickemGame->component<SundayComicPostpickem>() : nullptr;
    if (!post) {
        logWarning("There is no postPickemGame defined and there should be. Aborting.");
        // With no one to knock the jackpots off, the bonus pays what the tiles won rather than waiting for ever.
        endGame();
        return;
    }
    StartCoroutine(post->startGame());
}

// Writes the count in one step and finishes without waiting; being a routine, it can still be
// yielded on like the other steps. Unlike updatePicksRemaining, it shows the number unclamped.
Routine SundayComicBonus::rollupNumberOfPicks(int picks)
{
    _numberOfPicks = picks;
    if (picksRemainingLabel)
        picksRemainingLabel->setText(std::to_string(picks));
    co_return;
}

void SundayComicBonus::setNumberOfPicks(int picks)
{
    _numberOfPicks = picks;
    updatePicksRemaining();
}

void SundayComicBonus::updatePicksRemaining()
{
    // The counter drops to -1 once the end reveal begins, and the clamp makes the label read 0
    // then.
    if (picksRemainingLabel)
        picksRemainingLabel->setText(std::to_string(std::max(_numberOfPicks, 0)));
}

void SundayComicBonus::updateCreditsRoll(int64_t value)
{
    if (winLabel)
        winLabel->setText(CreditsEconomy::convertCredits(value, true));
}

void SundayComicBonus::endPostpickem(int64_t progressiveAmount)
{
    // Returns at once while the rollup goes on in its own coroutine, so the caller need not be a
    // routine.
    StartCoroutine(endPostpickemEnumerated(progressiveAmount));
}

Routine SundayComicBonus::endPostpickemEnumerated(int64_t progressiveAmount)
{
    // The jackpot must already be in currentPayout, since the starting figure is found by
    // subtraction: 21500 with a jackpot of 20000 rolls from 1500 to 21500. Neither end uses
    // paidFor, for the multiplier was applied in endPickem.
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(SlotUtils::rollup(payout - progressiveAmount, payout, makeShared<LabelWrapper>(winLabel),
        RollupDelegate(this, &SundayComicBonus::updateCreditsRoll), true, 0, true, true, "", "", true));
    // Reached only after the rollup has finished, so the player sees the full total before the
    // game closes.
    endGame();
}

Ref<SceneObject> SundayComicBonus::copyAnimationOnto(const Ref<SceneObject>& animation, const Ref<SceneObject>& target)
{
    if (!animation || !target) {
        logWarning("Reveal Animaion could not be Instantiated");
        return nullptr;
    }
    // Made under the target, so that it keeps its own size on a board that the screen scales, and on the target's
    // layer, since the bonus is drawn by a camera of its own and a template's copy would stay on the default one.
    const Ref<SceneObject> copy = instantiate(animation, target->transform());
    CommonSceneObject::setLayerRecursively(copy, target->layer());
    copy->transform()->setLocalRotation(Quat::identity());
    copy->transform()->setLocalPosition({0, 0, -10});
    // Activated explicitly, so the copy plays even if its template is kept inactive. Removing it
    // is left to the caller.
    copy->setActive(true);
    return copy;
}

void SundayComicBonus::endGame()
{
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
