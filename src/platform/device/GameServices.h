#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/LocalAccount.h"

namespace platform {

/// The device's game services: a sign-in, achievements and leaderboards, the last two for this run only.
class GameServices {
public:
    using Completion = Delegate<void(bool)>;

    static constexpr int networkNumber = 21;

    struct Achievement {
        std::string id;
        double percentCompleted = 0;
        bool isCompleted = false;
    };

    struct Score {
        std::string userId;
        int64_t value = 0;
    };

    enum class View { None, Achievements, Leaderboards };

    static GameServices& current() { return DeviceBridge::service<GameServices>(); }

    bool isSignedIn() const { return account.token.has_value(); }
    std::string userId() const { return account.token ? account.token->userId : ""; }
    std::string userName() const { return account.token ? account.userName : ""; }
    std::string userPictureUrl() const { return account.token ? account.pictureUrl : ""; }
    /// Only the services that the app has activated give their token away.
    std::string authToken() const { return isActivated && account.token && !withholdsToken ? account.token->text : ""; }

    void signIn(Completion done);

    /// Sends {"callbackId", "data": the token} to a scene object.
    void sendAuthToken(std::string objectName, std::string method, const std::string& callbackId) const;
    void loadAchievements(Delegate<void(List<Achievement>)> done) const;
    void reportProgress(const std::string& id, double percent, Completion done = {});
    void loadScores(const std::string& leaderboard, Delegate<void(List<Score>)> done) const;
    void reportScore(const std::string& leaderboard, int64_t value, Completion done = {});

    LocalAccount account{networkNumber};
    bool hasLocalUser = true;
    bool isActivated = false;
    bool isDebugLogging = false;
    bool withholdsToken = false;
    View shownView = View::None;
    OrderedMap<std::string, Achievement> achievements;
    OrderedMap<std::string, List<Score>> leaderboards;

private:
    static constexpr double completePercent = 100;

    bool isWorking() const { return isSignedIn() && account.outcome == ServiceOutcome::Succeed; }

    void answer(const Completion& done) const;
};

} // namespace platform
