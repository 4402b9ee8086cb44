/*
 * Declares what campaigns have in common: missions, a time range, the last known progress and a
 * queue of completions not yet handled. Subclasses change how missions are built and completions
 * are shown through the virtual methods, while the queue's order and the wait for progress stay
 * private to this class. Progress and completions come in from CampaignDirector.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class Dict;
class GameTimerRange;
class JSON;
class Mission;

/// A timed run of missions. It keeps the server's progress and plays completions out one at a time.
class ChallengeCampaign : public Counted {
public:
    // The first three are the completion_type values that showCompleteAndReward tells apart.
    static constexpr const char* CAMPAIGN_COMPLETE = "campaign_complete";
    static constexpr const char* MISSION_COMPLETE = "event_complete";
    static constexpr const char* CHALLENGE_COMPLETE = "type_complete";
    // COMPLETE and IN_PROGRESS are the values that this class gives to state; COMPLETE is also the
    // key to a mission's completion texts.
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* INCOMPLETE = "incomplete";
    static constexpr const char* IN_PROGRESS = "in_progress";

    virtual void init(const JSON& data);

    virtual void onCampaignLost(const Shared<JSON>& response) {}

    virtual void onProgressUpdate(const Shared<JSON>& response);
    virtual bool isActive() const;
    virtual std::string notActiveReason() const;

    void invalidateCachedProgress() { cachedProgress.reset(); }
    void addTypeCompleteDataToQueue(const Shared<JSON>& response) { responseQueue.push_back(response); }
    // True for any queued announcement, where shouldShowDialog leaves out type_complete.
    bool shouldProcess() const { return !responseQueue.empty(); }

    bool shouldShowDialog() const;
    Routine startProcessCompletionInQueue();

    /// None before the first progress update.
    Shared<Mission> currentMission() const { return missionAt(currentEventIndex); }
    // None on the last mission. Before the first progress update it is the first mission, as -1 +
    // 1 is 0.
    Shared<Mission> nextMission() const { return missionAt(currentEventIndex + 1); }

    bool isComplete() const;
    List<std::string> getGameKeys(int eventIndex) const;
    Shared<Mission> findWithGame(const std::string& gameKey) const;

    std::string campaignID;
    Shared<GameTimerRange> timerRange;
    List<Shared<Mission>> missions;
    int currentEventIndex = -1;
    // progress[i] is the amount reached for objective i of the current mission.
    List<int> progress;
    List<std::string> gameKeys;
    std::string state = IN_PROGRESS;
    // Lowered by CampaignDirector::getProgress and raised by onProgressUpdate;
    // showCompleteAndReward waits on it.
    bool didUpdateProgress = false;
    Shared<JSON> cachedProgress;
    bool isEnabled = false;

protected:
    virtual Shared<Mission> createMission(const JSON& data);
    virtual void showCampaignComplete(const Shared<JSON>& completion);
    virtual void showMissionComplete(const Shared<JSON>& completion);
    virtual void showTypeComplete(const Shared<JSON>& completion);
    virtual void updateUI(Shared<Dict> args);

    virtual void showOverDialog() {}

    virtual void unlockChallengeGame();

private:
    Shared<Mission> missionAt(int index) const { return missions.hasIndex(index) ? missions[index] : nullptr; }

    void restOnLastMission();
    void takeRun(const JSON& progress);
    Routine showCompleteAndReward(Shared<JSON> completion);
    void showIncompleteDialog(Shared<Dict> args, Shared<GameTimerRange> originalTimer);
    void countCompletedMission(int index) const;

    List<Shared<JSON>> responseQueue;
    bool isProcessingCompletion = false;
};

} // namespace casino
