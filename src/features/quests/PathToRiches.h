#pragma once

#include "core/Prelude.h"
#include "features/quests/Quest.h"
#include "platform/base/Value.h"
#include "platform/render/Pixel.h"

namespace casino {

class Dict;
class GameTimerRange;
class JSON;
class PTRNodeInfo;
class UIMeterWidget;

/// The quest that lays challenges out as a path and ends in a wheel. The server decides all progress.
class PathToRiches : public Quest {
public:
    using ProgressDelegate = Delegate<void(Shared<JSON>)>;

    static constexpr const char* WHEEL_SPIN_REQUEST_ACTION = "quest_play_final_wheel_game";
    static constexpr const char* WHEEL_SPIN_RESULT_EVENT = "quests_outcome";
    static constexpr const char* CUSTOMDATA_PATH_TO_RICHES_SEEN_FINISH = "path_to_riches_seen_final_wheel";
    static constexpr int defaultNumChallenges = 10;
    static constexpr const char* LIVEDATA_DEFAULT_THEME = "Vegas";
    static constexpr const char* MOBILE_DEFAULT_THEME_NAME = "Boulevard";

    PathToRiches(const std::string& questKey, int endDate);
    static Shared<PathToRiches> instance();
    static void setConfiguration(const Shared<JSON>& section);
    static void setState(const Shared<JSON>& section);

    static bool isActive() { return !questFinished && isReady() && isCurrentQuestPathToRiches(); }

    static bool isReady();
    static bool isExpired();

    static bool isCurrentQuestPathToRiches() { return static_cast<bool>(instance()); }
    bool challengeActive() const { return isReady(); }
    static bool isDefaultTheme() { return currentTheme == MOBILE_DEFAULT_THEME_NAME; }

    static void setTheme();
    static std::string getTheme();

    /// The last node once all are done, and none while the state is unknown.
    static Shared<PTRNodeInfo> getCurrentNodeInfo();
    static bool isChallengeComplete(const Shared<PTRNodeInfo>& node);

    static bool isCurrentChallengeComplete() { return isChallengeComplete(getCurrentNodeInfo()); }
    static bool allChallengesComplete() { return currentQuestNodeIndex >= nodeInfos.count(); }
    static bool allChallengesCompleteButNoWheelSpin()
    {
        return currentQuestNodeIndex == nodeInfos.count() && !userSpunFinalWheel;
    }
    static bool isDebugIRKAConfig() { return nodeInfos.count() != defaultNumChallenges; }

    static void goToNextChallenge();
    static std::string getChallengeIconName(const Shared<PTRNodeInfo>& info);
    static std::string getPrizeIconName(const Shared<PTRNodeInfo>& info);
    static Pixel getWheelWedgeColor(int wedgeIndex, int numWedges);
    static void processMilestoneRewardData(Shared<JSON> event);

    /// Shows a milestone that was held back.
    static void completeMilestoneEvent();
    static void awardReducedBonusCooldownTimer();
    static void EnableDailyBonusReducedTimerIcons();
    static void UpdateToasterIconVisibility();
    static void getChallengeProgressFromServer(const ProgressDelegate& callback);
    /// Takes the current challenge's progress from a progress reply, and shows it on a meter and its label.
    static void showCurrentProgress(
        const Shared<JSON>& reply, const Ref<UIMeterWidget>& meter, const Ref<RichText>& label);

    static void invalidateCachedProgress() { cachedProgressJson.reset(); }

    static void getPTRSpinResult();
    static void resetStaticClassData();

    static inline Shared<GameTimerRange> timerRange;
    static inline bool questFinished = false;
    static inline bool shownChallengeOverAtStartup = false;
    static inline List<Shared<PTRNodeInfo>> nodeInfos;
    /// Also the number of challenges done.
    static inline int currentQuestNodeIndex = -1;
    static inline int currentQuestProgressAmount = -1;
    static inline bool isExpectingAutoCollect = false;
    static inline std::string currentTheme;
    static inline int64_t _totalBets = 0;
    static inline bool userSpunFinalWheel = false;
    static inline Shared<JSON> queuedEvent;
    /// Milestones of the nodes after the current one, which the server met while the current one still waited to be
    /// collected; each is announced once the node before it is collected.
    static inline List<Shared<JSON>> milestonesAhead;
    static inline Shared<JSON> cachedProgressJson;

private:
    void registerEventDelegates() override;
    static bool readNodes(const JSON& section);
    static bool readMultipliers(const JSON& section);
    static void challengeProgressCallback(Shared<JSON> response, Value callback);
    static void handleWheelSpinEvent(Shared<JSON> data);
    static void holdMilestoneAhead(const Shared<JSON>& event);
    static void announceMilestoneAhead(Shared<Dict> args);
    static Routine ptrEventStartHandler(int secondsToWait);
    static void ptrTimerExpiredHandler(Shared<Dict> args, Shared<GameTimerRange> sender);
};

} // namespace casino
