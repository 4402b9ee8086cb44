#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/device/GameServices.h"
#include "services/startup/IDependencyInitializer.h"

namespace casino {

class InitializationManager;

/// The sign-in prompt, achievements and leaderboards of the game services, which only the iOS app offers.
class GameCenterManager : public Counted, public IDependencyInitializer {
public:
    using Achievement = GameServices::Achievement;
    /// Achievement ids, each with the percentage to add.
    using ProgressList = List<std::pair<std::string, double>>;

    static Shared<GameCenterManager> Instance();

    List<std::string> GetDependencies() const override { return {"AuthManager", "SocialManager"}; }
    std::string description() const override { return "GameCenterManager"; }

    void Initialize(InitializationManager& mgr) override;
    static bool isSocialAvailable();
    static bool isUserAuthenticated();
    static void checkAndAuth();

    /// Not soon after the install, and at most twice, with a pause between.
    static bool shouldShowLoginUI();
    static void authOrLoginUI();
    static void processAuthentication(bool success);

    static void confirmGameCenterAuth(const std::string& message) { processAuthentication(isUserAuthenticated()); }
    static void _authWithoutLoginPrompt() {}

    static void showAchievementUI();
    static void showLeaderboardUI();
    static void loadAchievements();
    static void processLoadedAchievements(List<Achievement> achievements);
    static bool isAchievementComplete(const std::string& achievementID);
    static std::optional<Achievement> getAchievement(const std::string& achievementID);
    static void addAchievementsProgress(ProgressList progress);

    /// Reports the entries from that one on, each after a fresh load.
    static void reportAchievementsProgress(int index);

    /// Sets an achievement of whoever is signed in, on any kind of device.
    static void reportProgress(const std::string& achievementId, double percent);
    static void reportScore(int64_t scoreToReport, const std::string& leaderBoardID);
    static void reportHighScore(int64_t scoreToReport, const std::string& leaderBoardID);

    /// Adds to the player's total on the leaderboard.
    static void reportScoreContinuous(int64_t scoreToReport, const std::string& leaderBoardID);

    static void reportPlayerWinnings(int64_t winnings) { reportScoreContinuous(winnings, "mvl_lifetime_winnings"); }
    static void reportChallengeWon() { reportScoreContinuous(1, "mvl_challenges_won"); }

private:
    static int lastLoginPrompt();
    static int GCLoginAttempts();

    static inline ProgressList m_achievementsToReportList;
    static inline List<Achievement> m_achievementsArray;
    static inline OrderedMap<std::string, int64_t> _reportedScores;
};

} // namespace casino
