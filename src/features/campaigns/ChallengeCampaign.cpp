/*
 * Keeps one campaign's missions in step with the server and plays its completions in order. init
 * reads the missions and the time range; a progress update then sets the current mission, its
 * objectives' amounts and the games to unlock, and is kept as a cache. Completions stay in
 * responseQueue until startProcessCompletionInQueue takes them one by one, and each waits a
 * limited time for a progress update before it is handled. The end of the time range drops the
 * cache.
 */
#include "features/campaigns/ChallengeCampaign.h"

#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/Mission.h"
#include "features/campaigns/Objective.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelMVL.h"

#include <algorithm>

namespace casino {

namespace {

constexpr int progressTimeoutSeconds = 15;

} // namespace

void ChallengeCampaign::init(const JSON& data)
{
    campaignID = data.getString("experiment");
    if (data.getBool("hasWon"))
        state = COMPLETE;
    isEnabled = data.getBool("enabled");
    timerRange = makeShared<GameTimerRange>(data.getInt("start_time"), data.getInt("end_time"));
    // Missions are appended, so init expects a new object; a second call would add them again.
    // createMission is virtual, which lets a subclass build its own kind.
    for (const Shared<JSON>& entry : data.getJsonArray("events")) {
        if (entry)
            missions.push_back(createMission(*entry));
    }
    cachedProgress.reset();
    timerRange->registerFunction({this, &ChallengeCampaign::showIncompleteDialog});
}

void ChallengeCampaign::onProgressUpdate(const Shared<JSON>& response)
{
    // Has to come first: a new run clears the missions and sets the state to in progress, and the
    // lines below then fill in that run's values. Run later, it would wipe them.
    takeRun(*response);
    cachedProgress = response;
    // Raised even when there are no missions, so that showCompleteAndReward stops waiting.
    didUpdateProgress = true;
    if (missions.empty())
        return;
    // Counts from zero: with event_index 2 and five missions, missions 0 and 1 are completed and
    // missions[2] is current. A negative index becomes 0, and one at or past the number of
    // missions goes to restOnLastMission.
    currentEventIndex = std::max(0, response->getInt("event_index"));
    progress = response->getIntArray("types");
    if (currentEventIndex < missions.count()) {
        for (int i = 0; i < currentEventIndex; ++i)
            missions[i]->complete();
    } else {
        restOnLastMission();
    }
    // Needs the index that restOnLastMission has brought back into range, as getGameKeys logs an
    // error for one outside.
    gameKeys = getGameKeys(currentEventIndex);
    unlockChallengeGame();

    const Shared<Mission> mission = currentMission();
    // Stops at the shorter list: three objectives and two amounts update objectives 0 and 1 only.
    for (int i = 0; i < std::min(mission->objectives.count(), progress.count()); ++i)
        mission->updateObjectiveProgress(i, progress[i]);
    mission->checkCompletedObjectives();
    ToDoList::addFunction({this, &ChallengeCampaign::updateUI});
}

void ChallengeCampaign::takeRun(const JSON& progress)
{
    // A campaign that the server runs week after week begins its next run while a session goes on, and the progress of
    // that run comes with its times: its missions start again from the first, and the time left counts to its end,
    // where it counted to the last run's, which had run out.
    if (!progress.hasKey("start_time") || !progress.hasKey("end_time"))
        return;
    const int start = progress.getInt("start_time");
    const int end = progress.getInt("end_time");
    if (timerRange && timerRange->startTimestamp == start && timerRange->endTimestamp == end)
        return;
    // Only the start tells runs apart. From 100-200 to 100-300 the end moves and the missions keep
    // their progress; from 100-200 to 200-300 they start over.
    const bool isNewRun = !timerRange || timerRange->startTimestamp != start;
    // Without this the replaced timer could still run out and drop the cache that belongs to the
    // new range.
    if (timerRange)
        timerRange->removeFunction({this, &ChallengeCampaign::showIncompleteDialog});
    timerRange = makeShared<GameTimerRange>(start, end);
    timerRange->registerFunction({this, &ChallengeCampaign::showIncompleteDialog});
    if (!isNewRun)
        return;
    state = IN_PROGRESS;
    for (const Shared<Mission>& mission : missions) {
        mission->isComplete = false;
        for (const Shared<Objective>& objective : mission->objectives)
            objective->currentAmount = 0;
    }
}

bool ChallengeCampaign::isActive() const
{
    return isEnabled && timerRange && timerRange->isActive() && state == IN_PROGRESS;
}

std::string ChallengeCampaign::notActiveReason() const
{
    std::string reason = isEnabled ? "" : campaignID + " is disabled.\n";
    if (!timerRange || !timerRange->isActive())
        reason += "Not within the feature time range.\n";
    return reason;
}

bool ChallengeCampaign::shouldShowDialog() const
{
    // One entry of another kind is enough: type_complete alone gives false, type_complete followed
    // by event_complete gives true, and an empty queue gives false.
    return std::ranges::any_of(responseQueue,
        [](const Shared<JSON>& entry) { return entry->getString("completion_type") != CHALLENGE_COMPLETE; });
}

Routine ChallengeCampaign::startProcessCompletionInQueue()
{
    while (!responseQueue.empty()) {
        // A copy, because announcements pushed during the waits can move the queue's elements. The
        // entry stays queued until it has been handled, so shouldProcess remains true meanwhile.
        const Shared<JSON> announcement = responseQueue[0];
        RoutineRunner::instance()->StartCoroutine(showCompleteAndReward(announcement));
        while (isProcessingCompletion)
            co_yield nullptr;
        responseQueue.remove(announcement);
    }
}

bool ChallengeCampaign::isComplete() const
{
    // True for a campaign without missions, and independent of state.
    return std::ranges::all_of(missions, [](const Shared<Mission>& mission) { return mission->isComplete; });
}

List<std::string> ChallengeCampaign::getGameKeys(int eventIndex) const
{
    List<std::string> keys;
    if (!missions.hasIndex(eventIndex)) {
        logError("Can't find the event.");
        return keys;
    }
    for (const Shared<Objective>& objective : missions[eventIndex]->objectives) {
        if (!objective->game.empty())
            keys.push_back(objective->game);
    }
    return keys;
}

Shared<Mission> ChallengeCampaign::findWithGame(const std::string& gameKey) const
{
    for (const Shared<Mission>& mission : missions) {
        if (mission->containsGame(gameKey))
            return mission;
    }
    return nullptr;
}

Shared<Mission> ChallengeCampaign::createMission(const JSON& data)
{
    const auto mission = makeShared<Mission>();
    mission->init(data);
    return mission;
}

void ChallengeCampaign::showCampaignComplete(const Shared<JSON>& completion)
{
    state = COMPLETE;
    countCompletedMission(missions.count() - 1);
}

void ChallengeCampaign::showMissionComplete(const Shared<JSON>& completion)
{
    // Counts from one, unlike progress: of five missions, number 5 completes missions[4], ends the
    // campaign and is logged as 4.
    const int number = completion->getInt("event_index");
    if (!missions.hasIndex(number - 1)) {
        logError("Can't find the event.");
        return;
    }
    if (number == missions.count())
        state = COMPLETE;
    missions[number - 1]->complete();
    countCompletedMission(number - 1);
}

void ChallengeCampaign::showTypeComplete(const Shared<JSON>& completion)
{
    const List<int> types = completion->getIntArray("types");
    StatsManager::Instance()->LogCount("robust_challenge", "challenge_type_complete", campaignID, GameState::gameKey(),
        toText(currentEventIndex), toText(types.empty() ? -1 : types[0]));
}

void ChallengeCampaign::updateUI(Shared<Dict> args)
{
    // Takes itself off the list first, so that a queued refresh is not repeated.
    ToDoList::removeFunction({this, &ChallengeCampaign::updateUI});
    if (const Ref<SpinPanelMVL> panel = SpinPanel::mvl())
        panel->updateChallengesProgress();
}

void ChallengeCampaign::unlockChallengeGame()
{
    // Acts on the keys from the latest progress update; a key that finds no LobbyGame is passed
    // over.
    for (const std::string& key : gameKeys) {
        if (const Shared<LobbyGame> game = LobbyGame::find(key)) {
            GameExperience::findOrCreate(game)->isPermanentUnlock = true;
            game->setIsUnlocked();
        }
    }
}

void ChallengeCampaign::restOnLastMission()
{
    // With five missions the index rests at 4, and progress takes the needed amounts, so the last
    // mission reads as fulfilled. There must be at least one mission, which onProgressUpdate has
    // checked.
    currentEventIndex = missions.count() - 1;
    progress.clear();
    for (const Shared<Objective>& objective : currentMission()->objectives)
        progress.push_back(objective->amountNeeded);
    state = COMPLETE;
}

Routine ChallengeCampaign::showCompleteAndReward(Shared<JSON> completion)
{
    isProcessingCompletion = true;
    // This may answer from the cache within the call, and then the loop below ends without
    // yielding.
    CampaignDirector::getProgress(campaignID);
    // The spin waits for this, so a reply that never comes must not hold it for good.
    const auto patience = makeShared<GameTimer>(progressTimeoutSeconds);
    while (!didUpdateProgress && !patience->isExpired())
        co_yield nullptr;
    didUpdateProgress = false;
    // Lets the queue's loop go on. The code below has no further yield, so this completion is
    // finished before that loop resumes.
    isProcessingCompletion = false;

    const std::string type = completion->getString("completion_type");
    if (type == CAMPAIGN_COMPLETE)
        showCampaignComplete(completion);
    else if (type == MISSION_COMPLETE)
        showMissionComplete(completion);
    else if (type == CHALLENGE_COMPLETE)
        showTypeComplete(completion);
    else
        logError("Can't find completion type!");
    unlockChallengeGame();
}

void ChallengeCampaign::showIncompleteDialog(Shared<Dict> args, Shared<GameTimerRange> originalTimer)
{
    // What was kept of the progress is the ended run's, and the server is asked what holds now.
    invalidateCachedProgress();
    showOverDialog();
}

void ChallengeCampaign::countCompletedMission(int index) const
{
    StatsManager::Instance()->LogCount(
        "dialog", "robust_challenges_motd", campaignID, "event_complete_pop_up", toText(index), "view");
}

} // namespace casino
