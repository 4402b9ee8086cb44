#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;
class GameTimer;
class PlayerResource;
class SocialMember;

/// The session's player as the services see it: whether and through which network the player is logged in, the
/// player's social member and name, and the facts of the login record that support, tracking, notifications and
/// experiments read. SlotsPlayer builds on it and makes the one profile, so the game reads all of it as SlotsPlayer's.
class PlayerIdentity : public Counted {
public:
    using AnswerDelegate = Delegate<void(Shared<Dict>)>;

    /// SlotsPlayer::instance(), which the game defines (app/player/SlotsPlayer.cpp), so a program without it does not
    /// link.
    static Shared<PlayerIdentity> instance();

    static bool isFacebookUser();
    static bool isGoogleUser();
    static bool isAnonymous();
    /// Empty without a Google session.
    static std::string googleID();
    static std::string getPlayerName();

    /// SlotsPlayer::facebookLogin(): switches the login to the social network, after any confirmation. The game defines
    /// it beside instance().
    static void facebookLogin(AnswerDelegate originatorCallback = {});

    virtual bool isMaxLevel() const = 0;
    /// The day of the daily bonus's streak, from 1; 0 without a daily bonus.
    virtual int dailyBonusDay() const = 0;
    /// The daily bonus's timer, or null without a daily bonus.
    virtual Shared<GameTimer> dailyBonusCountdown() const = 0;
    /// The id of the player's member on that network, or empty when the member is of another.
    virtual std::string facebookMemberID() const = 0;
    virtual std::string googleMemberID() const = 0;

    static inline bool isLoggedIn = false;

    Shared<SocialMember> socialMember;
    int firstPlayTime = 0;
    std::string country;
    int vipNewLevel = 0;
    int xpMultiplier = 1;
    Shared<PlayerResource> credits;
    Shared<PlayerResource> xp;
    bool isPayerMobile = false;
    int vipSpendTier = -1;
    bool spent200OrMore = false;
    int secondsSinceLastPlayed = -1;
    std::string vipStatus = "Inactive";
    bool playedInTheLast30Days = false;
};

} // namespace casino
