#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class GameTimer;
class JSON;
class UIMeterWidget;

/// A timed event that the player advances by ordinary play. At most one is current.
class Quest : public Counted {
public:
    static constexpr const char* MILESTONE_EVENT = "quest_milestone";
    static constexpr const char* MILESTONE_REWARD_EVENT = "quest_milestone_reward";
    static constexpr const char* REWARD_OUTCOME_EVENT = "quests_outcome";
    static constexpr const char* CHALLENGE_QUEST_UPDATE_EVENT = "quests_update";

    /// A classic quest has a data file.
    Quest(const std::string& keyName, int endDate, bool isClassicQuest);

    /// Makes this the current quest. It is apart from the constructor, where a kind's overrides would not run.
    void activate();
    static bool isReady();
    /// Takes in the quest's data file: its milestones, rewards and reference wagers.
    void readStaticData(const Shared<JSON>& data);
    int64_t findReferenceWager(int tierId) const;
    static int64_t getNormalMilestoneCreditsReward();
    static std::string getNormalMilestonePaytable();

    /// -1 when the progress cannot be read.
    static int GetQuestProgressFromChallengeType(const std::string& challengeType, const JSON& playerJson);
    static std::string GetLocalizedTextFromChallengeType(const std::string& challengeType, bool bForProgressBarText);
    static std::string GetLocalizedRewardTextFromRewardType(const std::string& rewardType, int64_t rewardAmount);
    static void SetProgressMeterState(const Ref<UIMeterWidget>& meter, const Ref<RichText>& label,
        const std::string& challengeType, int64_t progress, int64_t target);
    static void invalidateCachedProgress();
    static void resetStaticClassData();

    static inline int resetCounter = 0;
    static inline Shared<Quest> activeQuest;
    static inline std::string baseUrl;
    // The last event of each type.
    static inline Shared<JSON> reward;
    static inline Shared<JSON> rewardOutcome;
    static inline Shared<JSON> milestone;
    static inline int dailyBonusMultiplier = 1;

    std::string keyName;
    Shared<GameTimer> timer;
    int milestoneTotal = 0;
    Shared<JSON> staticData;
    OrderedMap<int, int64_t> referenceWagers;

protected:
    virtual void finishedGettingData() {}
    virtual void registerEventDelegates() {}

private:
    Routine getData();

    bool isClassicQuest;
};

} // namespace casino
