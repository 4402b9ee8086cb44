/*
 * Owns the session's single profile, which instance() builds on first demand and which the game
 * reset and the shutdown both drop. The pointer is shared, so code that keeps one across a reset
 * goes on reading the old player; ask instance() again instead. Questions about the account go
 * through socialMember, which may be missing or belong to another network, and then give an empty
 * answer. The last methods let services reach the profile through PlayerIdentity alone.
 */
#include "app/player/SlotsPlayer.h"

#include "app/GameState.h"
#include "core/time/GameTimerRange.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/friends/FacebookMember.h"
#include "features/friends/GoogleMember.h"
#include "features/levelup/ExperienceLevelData.h"
#include "platform/base/Format.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/analytics/Crittercism.h"
#include "services/identity/SocialMember.h"
#include "services/support/HelpShift.h"
#include "store/vip/VIPLobby.h"

namespace casino {

namespace {

Shared<SlotsPlayer> profile;
// Raised by instance() just before it builds the profile and lowered by the constructor, which can
// so tell any other construction apart and log it.
bool isBuildingProfile = false;

// Unlike resetStaticClassData(), this also clears isLoggedIn, and it leaves the support service
// alone.
void forgetLogin()
{
    SlotsPlayer::isLoggedIn = false;
    profile.reset();
}

} // namespace

REGISTER_RESET(SlotsPlayer);
REGISTER_SHUTDOWN(forgetLogin);

// The index is the multiplier itself, so the order matters and "unused" must stay to fill place 0:
// multiplier 3 finds "xp_multiplier:3".
const List<std::string> SlotsPlayer::xpMultiplierSlideActions = {
    "unused", "single_xp", "xp_multiplier:2", "xp_multiplier:3", "xp_multiplier:4"};

const OrderedMap<std::string, std::string> SlotsPlayer::googleAchievements = {
    {"achievement_high_five", "reels.high_five"},
    {"achievement_big_win", "reels.big_win"},
    {"achievement_jackpot", "reels.jackpot"},
    {"achievement_bonus_hunter", "reels.bonus_hunter"},
    {"achievement_hands_on", "reels.hands_on"},
    {"achievement_high_roller", "reels.high_roller"},
};

SlotsPlayer::SlotsPlayer()
{
    if (!std::exchange(isBuildingProfile, false))
        logError("User cannot be instantiated! Use SlotsPlayer.instance!");
}

Shared<SlotsPlayer> SlotsPlayer::instance()
{
    // The profile is stored only once its constructor has returned. Nothing that runs during
    // construction may call instance(), or it would start building a second one.
    if (!profile) {
        isBuildingProfile = true;
        profile = makeShared<SlotsPlayer>();
    }
    return profile;
}

void SlotsPlayer::resetStaticClassData()
{
    HelpShift::logout();
    // This clears the profile's own fields together, as the next instance() starts from the
    // initial values in the class. Static members such as loginTime are not touched.
    profile.reset();
    Crittercism::LeaveBreadcrumb("Player logged out");
}

Shared<FacebookMember> SlotsPlayer::facebook() const
{
    return socialMember.as<FacebookMember>();
}

Shared<GoogleMember> SlotsPlayer::google() const
{
    return socialMember.as<GoogleMember>();
}

Routine SlotsPlayer::setPicOnRenderer(Ref<Renderer> renderer)
{
    if (socialMember)
        co_yield RoutineRunner::instance()->StartCoroutine(socialMember->setPicOnRenderer(renderer));
}

bool SlotsPlayer::isMaxLevel() const
{
    return socialMember && socialMember->experienceLevel == ExperienceLevelData::maxLevel;
}

int SlotsPlayer::dailyBonusDay() const
{
    // 0 stands for a timer that has not been set yet.
    return dailyBonusTimer ? dailyBonusTimer->day() : 0;
}

Shared<GameTimer> SlotsPlayer::dailyBonusCountdown() const
{
    return dailyBonusTimer;
}

std::string SlotsPlayer::facebookMemberID() const
{
    const Shared<FacebookMember> member = facebook();
    return member ? member->id : "";
}

std::string SlotsPlayer::googleMemberID() const
{
    const Shared<GoogleMember> member = google();
    return member ? member->id : "";
}

bool SlotsPlayer::isUnlockAllGames() const
{
    return unlockAllGamesTimer && unlockAllGamesTimer->isActive();
}

void SlotsPlayer::addVIPPoints(int amount)
{
    setVIPPoints(vipPoints + amount);
}

void SlotsPlayer::setVIPPoints(int amount)
{
    // Stored before the refresh, so that the lobby draws the new number. Elsewhere the points
    // change without any redraw.
    vipPoints = amount;
    if (GameState::isMainLobby() && VIPLobby::instance())
        VIPLobby::instance()->refreshUI();
}

Shared<PlayerIdentity> PlayerIdentity::instance()
{
    return Shared<PlayerIdentity>(SlotsPlayer::instance());
}

void PlayerIdentity::facebookLogin(AnswerDelegate originatorCallback)
{
    SlotsPlayer::facebookLogin(std::move(originatorCallback));
}

} // namespace casino
