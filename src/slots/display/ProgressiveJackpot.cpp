/*
 * Holds the progressive jackpots by key, fetches their pool values at intervals and counts their
 * labels up towards them. populateAll() fills the registry, and setGame() then ties jackpots to
 * the games that carry them. Once running, update() requests new values whenever its timer
 * expires; the answer reaches setPool() through processJackpotInfo(), and updateRollup() moves the
 * labels from the start that setPool() fixed. Server events about a jackpot that was taken lead to
 * toasters, while the player's own wins lead to a dialog, which is put off as long as the reels
 * are turning.
 */
#include "slots/display/ProgressiveJackpot.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/toasters/ProtoToaster.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/dailybonus/ProgressiveJackpotDialog.h"
#include "features/races/DailyRace.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "media/text/LabelWrapper.h"
#include "platform/base/Strings.h"
#include "platform/base/Value.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/display/ProgressiveJackpotAction.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "store/sales/BuyCreditsProgressiveWinDialog.h"
#include "ui/MobileUIUtil.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_RESET(ProgressiveJackpot);
REGISTER_SHUTDOWN(ProgressiveJackpot::forgetLabels);

OrderedMap<std::string, Shared<ProgressiveJackpot>> ProgressiveJackpot::all;

namespace {

/// The share of a first or lower value from which its labels count up.
constexpr float FRESH_ROLLUP_START = 0.95f;
constexpr float SHORTEST_ROLLUP_DELAY = 0.02f;
constexpr float FRAMES_PER_ROLLUP_STEP = 2;
/// Among the three jackpots of a multi-progressive machine.
constexpr int TOP_TIER = 2;

// Case doesn't matter, and an unknown name gives NONE, as does the constructor's default of
// "none".
ProgressiveJackpot::Type typeNamed(const std::string& typeKey)
{
    using enum ProgressiveJackpot::Type;
    static const OrderedMap<std::string, ProgressiveJackpot::Type> types = {
        {"STANDARD", STANDARD}, {"MULTI", MULTI}, {"GIANT", GIANT}, {"VIP", VIP}, {"BUY", BUY}};
    return types.valueOr(toUpper(typeKey), NONE);
}

} // namespace

ProgressiveJackpot::ProgressiveJackpot(const Shared<JSON>& data)
    : keyName(data->getString("key_name"))
    , type(typeNamed(data->getString("type_key", "none")))
    , name(data->getString("name"))
    , description(data->getString("description"))
    , minWagerMultiplier(data->getLong("minimum_wager_multiplier"))
    , maxJackpot(data->getLong("max_jackpot"))
    , resetValue(data->getLong("reset_value"))
    , shouldGrantGameUnlock(data->getBool("should_grant_game_unlock"))
{
    // For the VIP and buy-page jackpots the list of games is not read and stays empty.
    if (type != Type::VIP && type != Type::BUY)
        possibleGameKeys = data->getStringArray("games");
}

// The blacklist has to be filled beforehand, since it is consulted only while the definitions are
// read. Of two definitions with one key the first stays. That test comes before
// claimSpecialRole(), so a duplicate can't take over a role without being in the registry.
void ProgressiveJackpot::populateAll(const List<Shared<JSON>>& dataArray)
{
    for (const auto& data : dataArray) {
        const auto jackpot = makeShared<ProgressiveJackpot>(data);
        if (blacklist.contains(jackpot->keyName))
            continue;
        if (all.contains(jackpot->keyName))
            logError("Ignoring duplicate ProgressiveJackpot definition for: " + jackpot->keyName);
        else if (jackpot->claimSpecialRole())
            all.add(jackpot->keyName, jackpot);
    }
}

// The key may be unknown, so the callers here test the result for null.
Shared<ProgressiveJackpot> ProgressiveJackpot::find(const std::string& keyName)
{
    return all.valueOr(keyName);
}

void ProgressiveJackpot::resetStaticClassData()
{
    // Without a timer, the next update() makes a new one and requests the pools at once.
    updateTimer = nullptr;
    all.clear();
    allGames.clear();
    winEvents.clear();
    blacklist.clear();
    vipJackpot = nullptr;
    giantJackpot = nullptr;
    buyCreditsJackpot = nullptr;
}

void ProgressiveJackpot::setGame(const Shared<LobbyGame>& carrier, bool isVIPGame)
{
    // A VIP game takes this jackpot only if it has none yet; otherwise the jackpot's own game
    // stays unchanged too.
    if (isVIPGame && !carrier->progressiveJackpots.empty())
        return;

    game = carrier;
    carrier->progressiveJackpots.push_back(this);
    // Keeps the jackpots in ascending order of their maximum. announceWinner() and isValidToShow()
    // rely on it when they take a position in this list for a tier.
    std::ranges::stable_sort(carrier->progressiveJackpots, sortByMaxJackpot);
    if (!allGames.contains(carrier))
        allGames.push_back(carrier);
}

// Has to run after the games have been set, as it thins out the list that setGame() builds. Games
// without a resource entry, not enabled for the lobby or with a VIP level are dropped. A list with
// nothing but the early-access game doesn't count as having a game to unlock.
void ProgressiveJackpot::removeUnknownGames()
{
    std::erase_if(allGames, [](const Shared<LobbyGame>& carrier) {
        return !SlotResourceMap::hasEntry(carrier->keyName) || !carrier->isEnabledForLobby() || carrier->vipLevel;
    });
    doesGameUnlockProgressiveExist =
        allGames.count() > 1 || (allGames.count() == 1 && allGames[0] != LobbyGame::vipEarlyAccessGame);
}

bool ProgressiveJackpot::sortByMaxJackpot(const Shared<ProgressiveJackpot>& a, const Shared<ProgressiveJackpot>& b)
{
    return a->maxJackpot < b->maxJackpot;
}

// Fixes the start and the distance of the next count, which updateRollup() then works through by
// the clock. A rising pool goes on from the amount now shown, so the labels don't jump.
void ProgressiveJackpot::setPool(int64_t value)
{
    lastPoolUpdateTime = GameTimer::SSSS();
    // A lower value means that the count must start anew, and a pool of 0 that no value has come
    // yet. A first value of 1,000,000 starts from 950,000, or from 980,000 if that is the reset
    // value. A reset value above the pool is ignored, since the labels would have to count down.
    if (value < _pool || _pool == 0) {
        currentRollupValue = std::trunc(FRESH_ROLLUP_START * static_cast<float>(value));
        // A pool never pays less than its reset value, so after a win its labels count up from there at the least.
        if (resetValue <= value)
            currentRollupValue = std::max(currentRollupValue, static_cast<float>(resetValue));
    }
    rollupStart = currentRollupValue;
    rollupDifference = static_cast<float>(value) - rollupStart;
    _pool = value;
}

// Runs two clocks: the timer spaces the requests for pool values, and rollupDelay spaces the steps
// of the labels.
void ProgressiveJackpot::update()
{
    if (!updateTimer) {
        updateTimer = makeShared<GameTimer>(Glb::PROGRESSIVE_JACKPOT_UPDATE);
        // Two frames at 60 a second make a step about every 0.033 seconds; at 120 the result of
        // 0.017 is raised to 0.02.
        rollupDelay = std::max(SHORTEST_ROLLUP_DELAY, FRAMES_PER_ROLLUP_STEP / MobileUIUtil::deviceTargetFrameRate());
        refresh();
    } else if (updateTimer->isExpired()) {
        refresh();
    }

    if (Time::realTime() - lastRollupUpdateTime > rollupDelay) {
        // A jackpot leaves the list when it finds its labels gone.
        for (const auto& jackpot : List<Shared<ProgressiveJackpot>>(allWithRegisteredLabels))
            jackpot->updateRollup();
        lastRollupUpdateTime = Time::realTime();
    }
}

void ProgressiveJackpot::getUpdatedPoolInfo()
{
    // Registered before the request goes out, so that the answer finds its handler.
    Server::registerEventDelegate("progressive_jackpot_info", &processJackpotInfo);
    ProgressiveJackpotAction::getInfo();
}

// A label belongs to one jackpot at a time. If it stayed with its former one, both would keep
// writing their amounts into it.
void ProgressiveJackpot::registerLabel(const Shared<LabelWrapper>& label)
{
    for (const auto& jackpot : List<Shared<ProgressiveJackpot>>(allWithRegisteredLabels)) {
        // Compared by the label inside, because the overloads below wrap it anew on each call and
        // the wrapper at hand may not be the one stored.
        std::erase_if(jackpot->labels, [&](const auto& other) { return other && other->matchesLabel(label); });
        // Also takes the jackpot off the list if the line above removed its last label. That
        // changes the list, which is why the loop runs over a copy.
        jackpot->unregisterLabel(label);
    }

    labels.push_back(label);
    if (!allWithRegisteredLabels.contains(this))
        allWithRegisteredLabels.push_back(this);
    // Restarts the clock from the amount shown, with the pool itself unchanged.
    setPool(_pool);
}

void ProgressiveJackpot::registerLabel(const Ref<Label>& label)
{
    registerLabel(makeShared<LabelWrapper>(label));
}

void ProgressiveJackpot::registerLabel(const Ref<RichText>& label)
{
    registerLabel(makeShared<LabelWrapper>(label));
}

void ProgressiveJackpot::unregisterLabel(const Shared<LabelWrapper>& label)
{
    labels.remove(label);
    if (labels.empty())
        allWithRegisteredLabels.remove(this);
}

bool ProgressiveJackpot::isLabelWrapperNull(const Shared<LabelWrapper>& label)
{
    return !label || !label->hasLabelReference();
}

void ProgressiveJackpot::updateRollup()
{
    // The count is spread over the update interval plus a buffer, so the labels are still moving
    // when the next value is due. Halfway from 950,000 to 1,000,000 they show 975,000; if no new
    // value comes, they stop at the pool.
    const float progress =
        clamp01((GameTimer::SSSS() - lastPoolUpdateTime) / (Glb::PROGRESSIVE_JACKPOT_UPDATE + ROLLUP_BUFFER_TIME));
    currentRollupValue = rollupStart + rollupDifference * progress;

    // Wrappers whose label is gone must be dropped before the text is set. They may be the last
    // ones, hence the second look at the list below.
    std::erase_if(labels, isLabelWrapperNull);
    const std::string text = CreditsEconomy::convertCredits(static_cast<int64_t>(currentRollupValue));
    for (const auto& label : labels)
        label->setText(text);
    if (labels.empty())
        allWithRegisteredLabels.remove(this);
}

void ProgressiveJackpot::registerEventDelegates()
{
    Server::registerEventDelegate("progressive_jackpot_taken", &processJackpotTaken, true);
    Server::registerEventDelegate("progressive_jackpot_won", &processJackpotWon, true);
}

void ProgressiveJackpot::processJackpotInfo(Shared<JSON> data)
{
    for (const auto& item : data->getJsonArray("pool_data")) {
        if (const auto jackpot = find(item->getString("key")))
            jackpot->setPool(item->getLong("total"));
    }
}

void ProgressiveJackpot::processJackpotTaken(Shared<JSON> data)
{
    const auto jackpot = find(data->getString("jackpot_key"));
    if (!jackpot)
        return;

    // The lookup has ruled out null, so an unset buyCreditsJackpot can't match. This toaster is
    // added without the check in isValidToShow(), and the jackpot isn't reset here.
    if (jackpot == buyCreditsJackpot) {
        ToasterManager::addToaster(
            ToasterType::BUY_COIN_PROGRESSIVE, Dict::create(D::TOTAL_CREDITS, data->getLong("credits")));
    } else if (jackpot->game && LobbyOption::activeGameOption(jackpot->game->keyName)) {
        // The condition above guarantees the game that announceWinner() uses without a check of
        // its own.
        jackpot->announceWinner(data);
        jackpot->reset();
    }
}

// Wins that arrive while the reels are turning wait in winEvents, so that the dialog doesn't cover
// a running spin. The buy-page jackpot is shown at once in either case.
void ProgressiveJackpot::processJackpotWon(Shared<JSON> data)
{
    const auto jackpot = find(data->getString("jackpot_key"));
    if (!jackpot)
        return;

    const auto baseGame = SlotBaseGame::instance();
    if (jackpot == buyCreditsJackpot)
        BuyCreditsProgressiveWinDialog::showDialog(data->getLong("credits"));
    else if (baseGame && baseGame->engine && !baseGame->engine->isStopped())
        winEvents.push_back(data);
    else
        showWin(data);
}

void ProgressiveJackpot::showWin(Shared<JSON> data)
{
    // A win that was queued is taken out here, so it can't be shown twice; one that is shown
    // directly was never in the list.
    winEvents.remove(data);
    ProgressiveJackpotDialog::showDialog(data);
}

// Serves twice: announceWinner() calls it before adding a toaster, and passes it along as the
// toaster's own validation. With player alerts on, or in the main lobby, every jackpot passes;
// elsewhere it has to concern the game being played.
bool ProgressiveJackpot::isValidToShow(Shared<Dict> args)
{
    if (!args) {
        logError("ProgressiveJackpot.isValidToShow() expects args but null was passed in.");
        return false;
    }
    const Value input = args->valueOr(D::CUSTOM_INPUT);
    if (!input.is<Shared<JSON>>()) {
        logError("ProgressiveJackpot.isValidToShow() args expects D.CUSTOM_INPUT but none were found.");
        return false;
    }
    if (ToasterManager::isPlayerAlertsOn() || GameState::isMainLobby())
        return true;

    const auto jackpot = find(input.as<Shared<JSON>>()->getString("jackpot_key"));
    const auto played = GameState::game();
    if (!jackpot || !played)
        return false;
    // The VIP jackpot is matched through the played game's list, where it must come first, and not
    // through its own game.
    if (jackpot == vipJackpot)
        return played->isProgressive && played->progressiveJackpots.indexOf(jackpot) == 0;
    return jackpot->game == played;
}

// Returning false keeps the jackpot out of the registry. That happens to a second VIP or buy-page
// jackpot, while a later giant one replaces the earlier. Outside the experiment a buy-page jackpot
// is still registered, but without the role.
bool ProgressiveJackpot::claimSpecialRole()
{
    if (type == Type::GIANT) {
        giantJackpot = this;
    } else if (type == Type::VIP) {
        if (vipJackpot) {
            logError("Found more than one VIP ProgressiveJackpot. Only one is allowed! " + keyName);
            return false;
        }
        vipJackpot = this;
    } else if (type == Type::BUY && ExperimentWrapper::BuyPageProgressive::isInExperiment()) {
        if (buyCreditsJackpot) {
            logError("Found more than one Buy Page ProgressiveJackpot. Only one is allowed! " + keyName);
            return false;
        }
        buyCreditsJackpot = this;
    }
    return true;
}

void ProgressiveJackpot::announceWinner(const Shared<JSON>& data)
{
    // The two lower tiers, at positions 0 and 1, are shown in the overlay and only to a player who
    // is in that very game; the top tier goes on to the toasters.
    if (game->isMultiProgressive && game->progressiveJackpots.indexOf(this) != TOP_TIER) {
        const auto overlay = Overlay::instance();
        if (game == GameState::game() && overlay && overlay->jackpotMystery)
            overlay->jackpotMystery->showMultiProgressiveWinner(this, data);
        return;
    }

    const auto args =
        Dict::create(D::CUSTOM_INPUT, data, D::CALLBACK, ProtoToaster::ValidationDelegate(&isValidToShow));
    if (!isValidToShow(args))
        return;
    // Tested before the game's kind, so the VIP jackpot keeps its own toaster even if its game is
    // a giant progressive.
    if (vipJackpot == this)
        ToasterManager::addToaster(ToasterType::VIP_PROGRESSIVE, args);
    else if (game->isGiantProgressive)
        ToasterManager::addToaster(ToasterType::GIANT_PROGRESSIVE, args);
    else
        ToasterManager::addToaster(ToasterType::PROGRESSIVE_NOTIF, args);
}

// Needs the timer that update() creates before its first call. The timer is restarted without
// waiting for the answers, so a lost answer doesn't stop later requests.
void ProgressiveJackpot::refresh()
{
    getUpdatedPoolInfo();
    DailyRace::getUpdatedRaceInfo();
    updateTimer->startTimer(Glb::PROGRESSIVE_JACKPOT_UPDATE);
}

// Registered for shutdown separately, as resetStaticClassData() leaves the list of labelled
// jackpots alone.
void ProgressiveJackpot::forgetLabels()
{
    allWithRegisteredLabels.clear();
    lastRollupUpdateTime = 0;
    doesGameUnlockProgressiveExist = false;
}

} // namespace casino
