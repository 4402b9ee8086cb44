/*
 * Keeps the player's place on a path of challenges in static state that the dialogs and the node
 * counter read. Configuration builds the node list first and then applies the player's state,
 * since the index only has meaning against that list. A milestone marks the current node as met,
 * the player collects it, and goToNextChallenge() moves the index on; milestones that come before
 * the collect wait in a list and are announced one per collect. Once the index equals the node
 * count the path is done and only the wheel is left, whose result is booked here and passed to the
 * wheel dialog.
 */
#include "features/quests/PathToRiches.h"

#include "core/collections/Dict.h"
#include "core/data/CreditLedger.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PrizeSource.h"
#include "core/json/JSON.h"
#include "core/scene/colors/CommonColor.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "features/promotions/carousel/CarouselData.h"
#include "features/quests/PTRChallengeOverDialog.h"
#include "features/quests/PTRChallengeProgressDialog.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PTRNodeInfo.h"
#include "features/quests/PTRWheelDialog.h"
#include "features/quests/PathToRichesUI.h"
#include "features/quests/QuestAction.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/games/SlotBaseGame.h"
#include "ui/UIMeterWidget.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(PathToRiches);

namespace {

constexpr uint32_t wheelColors[] = {0x996699ff, 0x66cc33ff, 0xcc3399ff, 0x336699ff};
constexpr uint32_t highestWheelColor = 0xffccffff;

// Either flag is enough: a player who saw the closing notice or the final wheel is not shown the
// notice again when time runs out.
bool hasSeenTheEnd()
{
    return CustomPlayerData::getBool(CustomPlayerData::PATH_TO_RICHES_SEEN_CHALLENGE_OVER_DIALOG)
        || CustomPlayerData::getBool(CustomPlayerData::PATH_TO_RICHES_SEEN_FINAL_WHEEL);
}

// Null while the overlay or its top bar does not exist, so callers must test the result before
// they update the counter.
Ref<PathToRichesUI> nodeCounter()
{
    const Held<Overlay> overlay = Overlay::instance();
    return overlay && overlay->topJXT ? overlay->topJXT->pathToRichesUI : nullptr;
}

// The result is false in every case, which lets the readers log a problem and leave in a single
// return statement.
bool failConfiguration(const char* problem, const JSON& json)
{
    logError(formatText(problem, json.toString()));
    return false;
}

} // namespace

PathToRiches::PathToRiches(const std::string& questKey, int endDate)
    : Quest(questKey, endDate, false)
{
    timerRange = makeShared<GameTimerRange>(Data::liveData->getInt("QUESTS_ACTIVE_QUEST_START_DATE"),
        Data::liveData->getInt("QUESTS_ACTIVE_QUEST_END_DATE"));
    timerRange->registerFunction(&ptrTimerExpiredHandler);
    // The theme has to be known before the second bundle is cached, because the bundle's name is
    // built from it: "Boulevard" gives "path_to_riches_boulevard".
    setTheme();
    AssetBundleManager::cache("path_to_riches_common");
    AssetBundleManager::cache(formatText("path_to_riches_{0}", toLower(currentTheme)));

    // Covers a player who was away when the event ended: the range had expired before this object
    // was built, so the notice is shown from here.
    shownChallengeOverAtStartup =
        ExperimentWrapper::PathToRichesQuest::isInExperiment() && timerRange->isExpired() && !hasSeenTheEnd();
    if (shownChallengeOverAtStartup)
        PTRChallengeOverDialog::showDialog();
    else if (!RoutineRunner::instance())
        logError("RoutineRunner.instance is null, ptrEventStartHandler wont run!");
    else if (timerRange->getState() == GameTimerRange::State::Before)
        RoutineRunner::instance()->StartCoroutine(
            ptrEventStartHandler(timerRange->startTimestamp - GameTimer::currentTime() + 1));
}

Shared<PathToRiches> PathToRiches::instance()
{
    // Null when there is no active quest or when it is of another kind, which is what
    // isCurrentQuestPathToRiches() relies on.
    return dynamic_cast<PathToRiches*>(activeQuest.get());
}

void PathToRiches::setConfiguration(const Shared<JSON>& section)
{
    // The order matters: the multipliers are written into the nodes just read, and the state is
    // checked against their number. If either reader fails, the player's state is not applied.
    if (readNodes(*section) && readMultipliers(*section))
        setState(section);
}

void PathToRiches::setState(const Shared<JSON>& section)
{
    if (!section) {
        logError("SetPathToRichesState: json is null, breaking out.");
        return;
    }
    if (!section->hasKey("has_daily_bonus"))
        logError(
            formatText("Missing has_daily_bonus key from path-to-riches player quest json!  {0}", section->toString()));
    if (section->getBool("has_daily_bonus"))
        EnableDailyBonusReducedTimerIcons();

    // Progress becomes unknown before the checks below, so a rejected state does not keep the
    // amount of an earlier node.
    currentQuestProgressAmount = -1;
    // A missing value reads as -1 and is rejected. The index stays at -1, and getCurrentNodeInfo()
    // then returns null.
    currentQuestNodeIndex = section->getInt("inventory", -1);
    if (currentQuestNodeIndex < 0) {
        logError(formatText("SetPathToRichesState: invalid inventory value in json: {0}", section->toString()));
        return;
    }
    // Standing on the first node means a path just begun, so the mark left by an earlier finish is
    // cleared.
    if (currentQuestNodeIndex == 0)
        CustomPlayerData::setValue(CUSTOMDATA_PATH_TO_RICHES_SEEN_FINISH, false);
    // An index equal to the count is valid and means that every node is collected: with 10 nodes,
    // 0 to 10 are accepted and 11 is refused.
    if (currentQuestNodeIndex > nodeInfos.count()) {
        logError(formatText("SetPathToRichesState: invalid inventory value, value > nodeCount {0} in json: {1}",
            nodeInfos.count(), section->toString()));
        return;
    }

    userSpunFinalWheel = section->getBool("final_wheel_game_played");
    questFinished = allChallengesComplete() || userSpunFinalWheel;
    currentQuestProgressAmount = GetQuestProgressFromChallengeType(getCurrentNodeInfo()->challengeTask, *section);
    // Reminds a player who finished the path but has not spun the wheel, and only while the event
    // is running.
    if (allChallengesCompleteButNoWheelSpin() && isReady())
        PTRChallengeOverDialog::showDialog();
}

bool PathToRiches::isReady()
{
    return timerRange && timerRange->isActive();
}

bool PathToRiches::isExpired()
{
    return isCurrentQuestPathToRiches() && timerRange && timerRange->isExpired();
}

void PathToRiches::setTheme()
{
    const std::string theme =
        Data::liveData->getString("QUESTS_DYNAMIC_THEME", LIVEDATA_DEFAULT_THEME, LIVEDATA_DEFAULT_THEME);
    // The server's default name is swapped for the client's own, so "Vegas" becomes "Boulevard".
    // isDefaultTheme() compares with the client's name and would fail on the raw value.
    currentTheme = theme == LIVEDATA_DEFAULT_THEME ? MOBILE_DEFAULT_THEME_NAME : theme;
}

std::string PathToRiches::getTheme()
{
    if (currentTheme.empty())
        setTheme();
    return currentTheme;
}

Shared<PTRNodeInfo> PathToRiches::getCurrentNodeInfo()
{
    if (currentQuestNodeIndex < 0 || nodeInfos.empty())
        return nullptr;
    // The index may be one past the end. With 10 nodes all collected it is 10, and the clamp
    // returns node 9, the last.
    return nodeInfos[std::min(currentQuestNodeIndex, nodeInfos.count() - 1)];
}

bool PathToRiches::isChallengeComplete(const Shared<PTRNodeInfo>& node)
{
    // Nodes behind the index are done whatever the progress says. The current one also counts once
    // its amount is reached, so a node can be complete while the player has yet to collect it.
    return node
        && (node->nodeIndex < currentQuestNodeIndex
            || (node->isCurrentChallenge() && currentQuestProgressAmount >= node->challengeAmount));
}

void PathToRiches::goToNextChallenge()
{
    // The index stops at the node count, so a further call on a finished path cannot push it
    // beyond the end.
    if (!allChallengesComplete())
        ++currentQuestNodeIndex;
    currentQuestProgressAmount = 0;
    // Has to follow the increment, as collecting the last node is what finishes the quest.
    questFinished = allChallengesComplete();
    if (const Ref<PathToRichesUI> counter = nodeCounter())
        counter->updateNodeCount();
    // The next node was met already: it is announced after what the collect of this one shows.
    if (!milestonesAhead.empty() && !allChallengesComplete())
        ToDoList::addFunction(&announceMilestoneAhead);
}

std::string PathToRiches::getChallengeIconName(const Shared<PTRNodeInfo>& info)
{
    static const OrderedMap<std::string, std::string> icons{{"spin", "Icon Challenge Spins"},
        {"big_win", "Icon Challenge BigWins"}, {"credits_won", "Icon Challenge CoinsWon"},
        {"credits_sunk", "Icon Challenge CoinsBet"}, {"collect_daily_bonus", "Icon Challenge DailyBonus"},
        {"jackpot_win", "Icon Challenge Jackpot"}, {"bonus_games", "Icon Challenge BonusGame"},
        {"mystery_gift", "Icon Challenge SweetSurprize"}};
    if (info && icons.contains(info->challengeTask))
        return icons.at(info->challengeTask);
    if (info)
        logError(formatText("getChallengeIconName: Unsupported PTR challenge type '{0}'", info->challengeTask));
    // An unknown task or a null node falls back to the spin icon, so the caller gets a usable
    // sprite name in either case.
    return icons.at("spin");
}

std::string PathToRiches::getPrizeIconName(const Shared<PTRNodeInfo>& info)
{
    static const OrderedMap<std::string, std::string> icons{{"credits", "Icon Reward Coins"},
        {"xp", "Icon Reward MoreXP"}, {"vip", "Icon Reward VIPPoints"}, {"cooldown_timer", "Icon Reward ReducedTimer"},
        {"bonus_game", "Icon Reward BonusGame"}};
    if (info && !icons.contains(info->awardType))
        logError(formatText("Error: getPrizeIconName has no valid icon for awardType '{0}'", info->awardType));
    return info ? icons.valueOr(info->awardType) : "";
}

Pixel PathToRiches::getWheelWedgeColor(int wedgeIndex, int numWedges)
{
    // The last wedge has a colour of its own and the others cycle through the four in the table.
    // Of 10 wedges, number 8 takes entry 0 (8 % 4) and number 9 takes the highest colour.
    const bool isHighest = wedgeIndex + 1 == numWedges;
    return CommonColor::getColor32FromUint(
        isHighest ? highestWheelColor : wheelColors[wedgeIndex % std::size(wheelColors)]);
}

// Handles the server's word that a node has been met. Credits are booked at once, while the
// announcement may wait until completeMilestoneEvent() is called. The index does not move here;
// that happens in goToNextChallenge().
void PathToRiches::processMilestoneRewardData(Shared<JSON> event)
{
    const Shared<PTRNodeInfo> node = getCurrentNodeInfo();
    if (!node) {
        logError("A path-to-riches milestone arrived without a current node.");
        return;
    }
    // The current node waits to be collected, so the server has moved on and this milestone is the next node's.
    if (node->nodeIndex == currentQuestNodeIndex && isChallengeComplete(node)) {
        holdMilestoneAhead(event);
        return;
    }
    // Filling the progress marks the node as complete. A second milestone that arrives before the
    // collect then takes the branch above instead of announcing this node again.
    currentQuestProgressAmount = node->challengeAmount;
    // The server has booked the node's credits already; the player collects them when the dialog closes.
    if (node->awardType == "credits")
        CreditLedger::book(node->awardValue, PrizeSource::PathToRiches, Localize::text("ptr_board_title"));
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->stopSpin();

    // The dialog must not give away a win that is still being shown.
    const std::string& task = node->challengeTask;
    // A daily bonus is held back only when no automatic collect is expected; with one expected,
    // the dialog is shown straight away and the expectation is used up.
    if (task == "bonus_games" || task == "big_win" || task == "credits_won"
        || (task == "collect_daily_bonus" && !isExpectingAutoCollect)) {
        // The stored event serves as a mark that an announcement is due. The node is looked up
        // afresh when it is shown.
        queuedEvent = event;
        return;
    }
    isExpectingAutoCollect = false;
    PTRChallengeProgressDialog::showDialog(node, false, false);
}

void PathToRiches::holdMilestoneAhead(const Shared<JSON>& event)
{
    // Each held milestone stands for one node after the current one, in order. With the index at 3
    // and one already held for node 4, the new one belongs to node 5.
    const int index = currentQuestNodeIndex + 1 + milestonesAhead.count();
    if (index >= nodeInfos.count()) {
        logError("A path-to-riches milestone arrived after the last node.");
        return;
    }
    // The credits are booked now, on arrival, so announceMilestoneAhead() must not book them a
    // second time.
    milestonesAhead.push_back(event);
    if (nodeInfos[index]->awardType == "credits")
        CreditLedger::book(nodeInfos[index]->awardValue, PrizeSource::PathToRiches, Localize::text("ptr_board_title"));
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->stopSpin();
}

// Runs from the to-do list after goToNextChallenge() has moved the index, so the current node is
// the one that the oldest held milestone belongs to.
void PathToRiches::announceMilestoneAhead(Shared<Dict>)
{
    // Taking itself off the list first covers the early return as well, so the function does not
    // stay queued when there is nothing to announce.
    ToDoList::removeFunction(&announceMilestoneAhead);
    const Shared<PTRNodeInfo> node = getCurrentNodeInfo();
    if (milestonesAhead.empty() || !node || allChallengesComplete())
        return;
    // One entry is removed per run. Any that remain wait for the next collect, which queues this
    // function again.
    milestonesAhead.removeAt(0);
    // Its win was shown long ago, so nothing waits for the end of a spin here.
    currentQuestProgressAmount = node->challengeAmount;
    PTRChallengeProgressDialog::showDialog(node, false, false);
}

void PathToRiches::completeMilestoneEvent()
{
    // The mark is cleared in the same step that tests it, so repeated calls show the dialog once.
    // Without a held milestone the call does nothing.
    if (std::exchange(queuedEvent, nullptr))
        PTRChallengeProgressDialog::showDialog(getCurrentNodeInfo(), false, false);
}

void PathToRiches::awardReducedBonusCooldownTimer()
{
    const Shared<PTRNodeInfo> node = getCurrentNodeInfo();
    if (!node || node->awardType != "cooldown_timer") {
        logError(formatText(
            "Error: current node award type {0} is not a cooldown-timer award!", node ? node->awardType : ""));
        return;
    }
    // The award can only shorten the wait. With an award of 3600, a timer at 7200 restarts at
    // 3600, while one at 1800 is left alone.
    if (const auto timer = DailyBonusGameTimer::current(); timer && node->awardValue < timer->timeRemaining())
        timer->startTimer(node->awardValue);
    EnableDailyBonusReducedTimerIcons();
}

void PathToRiches::EnableDailyBonusReducedTimerIcons()
{
    DailyBonusReducedTimeEvent::init(timerRange);
}

void PathToRiches::UpdateToasterIconVisibility()
{
    if (const Ref<PathToRichesUI> counter = nodeCounter())
        counter->updateToasterIconVisibility();
}

void PathToRiches::getChallengeProgressFromServer(const ProgressDelegate& callback)
{
    // The caller's delegate travels with the registration and comes back in
    // challengeProgressCallback(). Registering before the request means that the handler is in
    // place when the reply arrives.
    Server::registerEventDelegate(CHALLENGE_QUEST_UPDATE_EVENT, &challengeProgressCallback, Value(callback));
    QuestAction::getQuestUpdate();
}

void PathToRiches::showCurrentProgress(
    const Shared<JSON>& reply, const Ref<UIMeterWidget>& meter, const Ref<RichText>& label)
{
    const Shared<PTRNodeInfo> node = getCurrentNodeInfo();
    // With no state or no nodes there is nothing to measure, and the meter and label are left as
    // they are.
    if (!node)
        return;
    // Once the node's milestone has come, the server counts for the node after it, so the reply's count is not this
    // node's: the node stays met until the player collects it. A daily bonus collected through the super streak,
    // whose milestone waits for the next win, read 0/1 once the board had been opened, and was never collected.
    if (!node->isCurrentChallenge() || !isChallengeComplete(node))
        currentQuestProgressAmount = reply ? GetQuestProgressFromChallengeType(node->challengeTask, *reply) : -1;
    SetProgressMeterState(meter, label, node->challengeTask, currentQuestProgressAmount, node->challengeAmount);
}

void PathToRiches::getPTRSpinResult()
{
    // The finish is recorded when the spin is requested, before any answer, and the icon is
    // refreshed after it so that it can take the new value into account.
    CustomPlayerData::setValue(CUSTOMDATA_PATH_TO_RICHES_SEEN_FINISH, true);
    UpdateToasterIconVisibility();
    Server::registerEventDelegate(WHEEL_SPIN_RESULT_EVENT, &handleWheelSpinEvent);
    // The wheel's static data is reset before the request goes out. Done later, the reset could
    // wipe out the answer that handleWheelSpinEvent() had just stored.
    PTRWheelDialog::resetStaticClassData();
    QuestAction::requestServerAction(WHEEL_SPIN_REQUEST_ACTION);
}

// Returns the quest to the unknown state: an index of -1 makes getCurrentNodeInfo() return null
// until setState() supplies a new one.
void PathToRiches::resetStaticClassData()
{
    timerRange.reset();
    questFinished = false;
    nodeInfos.clear();
    currentQuestNodeIndex = -1;
    currentQuestProgressAmount = -1;
    currentTheme = MOBILE_DEFAULT_THEME_NAME;
    cachedProgressJson.reset();
    queuedEvent.reset();
    milestonesAhead.clear();
}

void PathToRiches::registerEventDelegates()
{
    Server::registerEventDelegate(MILESTONE_REWARD_EVENT, &processMilestoneRewardData, true);
}

bool PathToRiches::readNodes(const JSON& section)
{
    const Shared<JSON> configuration = section.getJSON("quest_path_to_riches");
    if (!configuration)
        return failConfiguration(
            "PathToRiches SetConfiguration Error: quest_path_to_riches JSON can't be found! {0}", section);
    if (!configuration->hasKey("nodes"))
        return failConfiguration("PathToRiches SetConfiguration Error: nodes field is missing! {0}", section);

    // The nodes arrive as a string that itself holds JSON, so they need a parse of their own.
    const Shared<JSON> nodes = JSON::parse(configuration->getString("nodes"));
    nodeInfos.clear();
    // Keys count from 1 and node indexes from 0, so "node_1" becomes index 0. Reading stops at the
    // first missing key: with node_1, node_2 and node_4 present, only two nodes are read.
    while (const Shared<JSON> node = nodes->getJSON("node_" + toText(nodeInfos.count() + 1)))
        nodeInfos.push_back(makeShared<PTRNodeInfo>(*node, nodeInfos.count()));
    if (!nodeInfos.empty())
        return true;
    // A path without nodes cannot be played, so the quest is dropped and instance() returns null
    // from here on.
    activeQuest.reset();
    return failConfiguration("PathToRiches SetConfiguration Error: no nodes were found in nodes JSON: {0}", *nodes);
}

bool PathToRiches::readMultipliers(const JSON& section)
{
    if (!section.hasKey("award_multipliers"))
        return failConfiguration(
            "PathToRiches SetConfiguration Error: award_multipliers array is missing from player blob "
            "quests.quest_path_to_riches: {0}",
            section);
    const List<int> multipliers = section.getIntArray("award_multipliers");
    if (multipliers.count() != nodeInfos.count()) {
        logError(formatText("PathToRiches SetConfiguration Error: award_multipliers array length: {0} doesnt match "
                            "number of PTR nodes: {1}\nCheck TWELM and IRKA",
            multipliers.count(), nodeInfos.count()));
        // Too few multipliers are an error, too many are tolerated. With 10 nodes, a list of 8
        // fails before any node is changed, and a list of 12 is logged and its first 10 are used.
        if (multipliers.count() < nodeInfos.count())
            return false;
        logError("PathToRiches SetConfiguration: ignoring extra award multipliers from TWELM");
    }
    for (int i = 0; i < nodeInfos.count(); ++i) {
        nodeInfos[i]->awardMultiplier = multipliers[i];
        // An explicit 1 is only logged; the node keeps it and loading goes on.
        if (multipliers[i] == 1)
            logError(formatText("Invalid node {0} award multiplier, 1 should not be used explicitly", i));
    }
    return true;
}

void PathToRiches::challengeProgressCallback(Shared<JSON> response, Value callback)
{
    // The cache is filled before the callback runs, so code reached from it already sees the new
    // reply. A response without this section passes null on, which showCurrentProgress() takes as
    // unknown progress.
    cachedProgressJson = response->getJSON("path_to_riches");
    callback.as<ProgressDelegate>()(cachedProgressJson);
}

void PathToRiches::handleWheelSpinEvent(Shared<JSON> data)
{
    const int multiplier = data->getInt("extras.multiplier");
    if (multiplier == 0)
        logError(formatText("handleWheelSpinEvent: missing multiplier field in {0}", data->toString()));
    // The default of -1 tells a missing field from a real 0, so that each is logged with its own
    // message.
    _totalBets = data->getLong("extras.total_progressive", -1);
    if (_totalBets == -1)
        logError(formatText(
            "handleWheelSpinEvent: missing total_progressive field in extras section of {0}", data->toString()));
    else if (_totalBets == 0)
        logError(formatText(
            "handleWheelSpinEvent:  total_progressive field in extras section of {0} was 0, should have non-zero value",
            data->toString()));
    // The server has booked the wheel's prize as it spun it; the player collects it when the wheel closes.
    if (multiplier > 0 && _totalBets > 0)
        CreditLedger::book(
            _totalBets * multiplier, PrizeSource::PathToRichesWheel, Localize::text("ptr_final_wheel_title"));
    // Called for faulty replies too, so the dialog learns that an answer has come and does not
    // keep waiting for one.
    PTRWheelDialog::setSpinInfo(multiplier, _totalBets);
}

Routine PathToRiches::ptrEventStartHandler(int secondsToWait)
{
    // Everything below runs after the wait, by which time the event should have begun.
    co_yield RuxoWaitForSeconds(secondsToWait);
    UpdateToasterIconVisibility();
    // The card's action carries the theme in lower case unless it is the default: "path_to_riches"
    // for "Boulevard", and "path_to_riches:safari" for a theme called "Safari".
    const std::string action =
        isDefaultTheme() ? "path_to_riches" : formatText("{0}:{1}", "path_to_riches", toLower(currentTheme));
    if (const Shared<CarouselData> slide = CarouselData::findInactiveByAction(action))
        slide->activate(true);
    else
        logError(formatText("Error, cant find carousel card for action: {0}", action));
}

void PathToRiches::ptrTimerExpiredHandler(Shared<Dict> args, Shared<GameTimerRange> sender)
{
    // Dialogs that belong to the running event are closed first, and the closing notice comes
    // after them. Either one may be absent, so each is tested.
    if (const auto progress = PTRChallengeProgressDialog::instance()) {
        progress->onClickClose();
        Dialog::close();
    }
    if (const auto board = PTRGameBoardDialog::instance())
        board->onClickClose();
    if (!hasSeenTheEnd())
        PTRChallengeOverDialog::showDialog();
}

} // namespace casino
