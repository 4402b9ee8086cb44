/*
 * Decides when to ask for a sign-in and passes achievements and scores to the platform's game
 * services. Prompt counts and times live in the settings, so they outlast a restart, while loaded
 * achievements and reported scores are kept in static members. Loads and reports answer through
 * callbacks, and the adding methods first load the old value so that they can report a new total.
 */
#include "services/GameCenterManager.h"

#include "core/data/Data.h"
#include "core/game/AppSettings.h"
#include "core/time/GameTimer.h"
#include "platform/base/Delegate.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/storage/Settings.h"
#include "services/identity/PlayerIdentity.h"
#include "services/startup/InitializationManager.h"

namespace casino {

namespace {

constexpr const char* lastPromptKey = "gcloginprompt";
constexpr const char* attemptsKey = "gcloginattempts";
constexpr const char* forcePromptKey = "force_gc_login_prompt";
constexpr int maxPrompts = 2;

GameServices& services()
{
    return GameServices::current();
}

// Saves at once, so a count is not lost if the app is closed during the sign-in.
void store(const char* key, int value)
{
    Settings::setInt(key, value);
    Settings::save();
}

// Gives 0 if the signed-in player has no score in the list, which lets a first report start from
// nothing.
int64_t ownScore(const List<GameServices::Score>& scores)
{
    int64_t value = 0;
    for (const GameServices::Score& score : scores) {
        if (score.userId == services().userId())
            value = score.value;
    }
    return value;
}

} // namespace

Shared<GameCenterManager> GameCenterManager::Instance()
{
    static const auto instance = makeShared<GameCenterManager>();
    return instance;
}

void GameCenterManager::Initialize(InitializationManager& mgr)
{
    // Forgets the scores of an earlier start, so totals are loaded from the service again.
    _reportedScores.clear();
    mgr.InitializationComplete(this);
}

bool GameCenterManager::isSocialAvailable()
{
    return Device::facts().platformName == "IPhonePlayer";
}

bool GameCenterManager::isUserAuthenticated()
{
    return isSocialAvailable() && services().isSignedIn();
}

void GameCenterManager::checkAndAuth()
{
    if (isSocialAvailable() && shouldShowLoginUI())
        authOrLoginUI();
}

// With no attempts the wait after the install is the one hurdle. After one attempt the repeat
// period must have passed too, and after two the answer is no until a successful sign-in sets the
// count back to 0.
bool GameCenterManager::shouldShowLoginUI()
{
    if (Data::IsSandbox && Settings::getInt(forcePromptKey) > 0) {
        // The forced prompt is used up here, so asking this question has a side effect: a second
        // call follows the normal rules.
        store(forcePromptKey, 0);
        return true;
    }
    // Time is measured at the start of the session, so the answer does not change just because the
    // player stays in the game.
    const int now = GameTimer::sessionStartTime;
    if (now - PlayerIdentity::instance()->firstPlayTime <= AppSettings::GAMECENTER_SEC_AFTER_INSTALL)
        return false;
    if (GCLoginAttempts() == 1 && now - lastLoginPrompt() <= AppSettings::GAMECENTER_SEC_REPEAT_PERIOD)
        return false;
    return GCLoginAttempts() < maxPrompts;
}

// The attempt is counted before the service answers, so a prompt that the player leaves unanswered
// counts as well.
void GameCenterManager::authOrLoginUI()
{
    store(lastPromptKey, static_cast<int>(Time::unixSeconds()));
    store(attemptsKey, GCLoginAttempts() + 1);
    services().signIn(&processAuthentication);
}

void GameCenterManager::processAuthentication(bool success)
{
    if (success)
        store(attemptsKey, 0);
    else
        logWarning("Failed to authenticate");
}

void GameCenterManager::showAchievementUI()
{
    if (isUserAuthenticated())
        services().shownView = GameServices::View::Achievements;
}

void GameCenterManager::showLeaderboardUI()
{
    if (isUserAuthenticated())
        services().shownView = GameServices::View::Leaderboards;
}

void GameCenterManager::loadAchievements()
{
    if (isUserAuthenticated())
        services().loadAchievements(&processLoadedAchievements);
}

void GameCenterManager::processLoadedAchievements(List<Achievement> achievements)
{
    m_achievementsArray = std::move(achievements);
    if (m_achievementsArray.empty())
        logInfo("No achievements found");
    else
        logInfo(formatText("{0} achievements loaded.", m_achievementsArray.count()));
}

bool GameCenterManager::isAchievementComplete(const std::string& achievementID)
{
    // An id that is not in the loaded list falls back to a default Achievement, so call
    // loadAchievements first.
    return isUserAuthenticated() && getAchievement(achievementID).value_or(Achievement()).isCompleted;
}

std::optional<GameCenterManager::Achievement> GameCenterManager::getAchievement(const std::string& achievementID)
{
    for (const Achievement& achievement : m_achievementsArray) {
        if (achievement.id == achievementID)
            return achievement;
    }
    return std::nullopt;
}

void GameCenterManager::addAchievementsProgress(ProgressList progress)
{
    if (!isUserAuthenticated())
        return;
    m_achievementsToReportList = std::move(progress);
    reportAchievementsProgress(0);
}

// Works through the list as a chain: the callback of one load reports its entry and then starts
// the next. It returns before the reports are done.
void GameCenterManager::reportAchievementsProgress(int index)
{
    m_achievementsArray.clear();
    if (!isUserAuthenticated() || index >= m_achievementsToReportList.count())
        return;
    // The list may be replaced while the load is under way.
    services().loadAchievements([index, entry = m_achievementsToReportList[index]](List<Achievement> loaded) {
        m_achievementsArray = std::move(loaded);
        const double earlier = getAchievement(entry.first).value_or(Achievement()).percentCompleted;
        // The entry holds an increase, but the service is given the sum. With 40 percent loaded
        // and 25 to add, 65 is reported.
        services().reportProgress(entry.first, earlier + entry.second, [](bool success) {
            if (success)
                logInfo("Reported progress successfully");
        });
        // Checked here as well, because a call past the end would first clear the achievements
        // that were just loaded.
        if (index + 1 < m_achievementsToReportList.count())
            reportAchievementsProgress(index + 1);
    });
}

void GameCenterManager::reportProgress(const std::string& achievementId, double percent)
{
    services().reportProgress(achievementId, percent);
}

void GameCenterManager::reportScore(int64_t scoreToReport, const std::string& leaderBoardID)
{
    services().reportScore(leaderBoardID, scoreToReport, [scoreToReport, leaderBoardID](bool success) {
        if (!success)
            return logInfo("Failed to report score");
        // Remembered after success alone, so a failed score does not stop reportHighScore from
        // sending it again.
        _reportedScores.set(leaderBoardID, scoreToReport);
        logInfo(formatText("Reported score successfully: {0} {1}", leaderBoardID, scoreToReport));
    });
}

// Compares with the scores reported since the start, not with the service's own. The first score
// for a board is sent whatever its size; after 500 has been reported, another 500 is held back and
// 501 goes out.
void GameCenterManager::reportHighScore(int64_t scoreToReport, const std::string& leaderBoardID)
{
    const int64_t* best = _reportedScores.find(leaderBoardID);
    if (isUserAuthenticated() && (!best || scoreToReport > *best))
        reportScore(scoreToReport, leaderBoardID);
}

// A known total saves a load: with 900 remembered, adding 50 reports 950. Otherwise the player's
// score is loaded first, and a player without one reports 50.
void GameCenterManager::reportScoreContinuous(int64_t scoreToReport, const std::string& leaderBoardID)
{
    if (!isUserAuthenticated())
        return;
    if (const int64_t* total = _reportedScores.find(leaderBoardID))
        return reportScore(*total + scoreToReport, leaderBoardID);
    services().loadScores(leaderBoardID, [scoreToReport, leaderBoardID](List<GameServices::Score> scores) {
        reportScore(ownScore(scores) + scoreToReport, leaderBoardID);
    });
}

int GameCenterManager::lastLoginPrompt()
{
    return Settings::getInt(lastPromptKey);
}

int GameCenterManager::GCLoginAttempts()
{
    return Settings::getInt(attemptsKey);
}

} // namespace casino
