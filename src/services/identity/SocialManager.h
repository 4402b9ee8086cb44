#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "sdk/services/ServiceSession.h"
#include "services/startup/IDependencyInitializer.h"

namespace sdk {
class IAuthFlow;
class IChannel;
} // namespace sdk

namespace casino {

class Dict;
class InitializationManager;

/// Chooses how the player logs in at start-up, logs in and out of the social networks, and sends requests to friends.
class SocialManager : public Counted, public IDependencyInitializer {
public:
    enum class SocialLoginPreference { FirstTime, Anonymous, Facebook, Google };
    using Completion = Delegate<void(bool)>;

    static constexpr const char* kLoginPreference = "PlayerPrefs.LoginPref";
    static constexpr const char* kUpgradeQid = "PlayerPrefs.UpgradeQid";
    static constexpr const char* kFacebookLoginSaved = "PlayerPrefs.FacebookLoginSaved";
    static constexpr const char* GOOGLE_QID_UPGRADE = "GOOGLE_PLUS_QID_MIGRATION_VERSION";
    static constexpr const char* GOOGLE_QID_UPGRADE_THRESHOLD = "GOOGLE_PLUS_QID_MIGRATION_THRESHOLD";
    static constexpr int LOGIN_FAIL_RESET = 3;

    /// Kept across game resets.
    static Shared<SocialManager> Instance();

    List<std::string> GetDependencies() const override { return {"AuthManager", "ExperimentManager"}; }
    std::string description() const override { return "SocialManager"; }

    void Initialize(InitializationManager& mgr) override;
    bool IsReady() const;
    void passCompleteToManager();
    void StartLogin();

    /// Shows the login screen, from which start-up goes on.
    void firstTimeLogin();
    void FacebookLogin(Completion completion);
    void GoogleLogin(Completion completion);
    void ForceFBLoginFinished(bool success);
    void ForceGoogleLoginFinished(bool success);
    void setPreferences(SocialLoginPreference preference);
    void statsCallbackAfterLogin(sdk::Snid snid, const sdk::SessionPtr& session);

    /// Offers a retry, or after repeated failures a reset.
    void SocialLoginFailed(Delegate<void(Completion)> retryLogin, Completion completion);
    void retryPrompt(Shared<Dict> args);
    void resetPrompt(Shared<Dict> args);

    /// Ends in a game reset, or in the prompt that quits the app. A caller that resets the game for a reason of its own
    /// passes `afterDisconnect`, which then runs in place of the logout's reset, so that the game resets only once.
    void Logout(bool doAppQuit, GenericDelegate afterDisconnect = {});

    /// `reqCb` gets the user ids that the request went to.
    void SendRequestToFriends(const List<sdk::Snuid>& friendSnuidList, const OrderedMap<std::string, std::string>& args,
        const std::string& msg, Delegate<void(List<std::string>)> reqCb, Delegate<void()> errCb);
    void antisocialCallback(Shared<Dict> args);
    void OnErrorCB(int code, const std::string& msg);

    /// The session from before the latest social login, or null.
    const sdk::SessionPtr& previousSession() const { return _previousSession; }

    // The channels have taken these over.
    void Logout(const Completion& completion) {}
    bool SessionIsAuthenticated(sdk::Snid snid) const { return false; }
    static bool IsFacebookAuthenticated() { return false; }
    bool IsGoogleAuthenticated() const { return false; }
    void TryDisassociate() {}
    void PublishFeedOnSN() {}
    void PublishFeedToFriendOnSN() {}
    void OnSuccessCB() {}
    void FacebookAuthed() {}
    void GooglePlayAuthed() {}

    /// The player is being moved from the game services' account to the device's.
    static inline bool isInGoogleUpgrade = false;

private:
    void logInThrough(const std::string& networkName, std::shared_ptr<sdk::IChannel> network, Completion completion);

    std::shared_ptr<sdk::IAuthFlow> authFlow;
    std::shared_ptr<sdk::IChannel> channel;
    sdk::SessionPtr _previousSession;
    Ref<InitializationManager> initMgr;
    Delegate<void(Completion)> retryCallbackLogin;
    Completion retryCallbackSuccess;
    int loginSocialFailCount = 0;
    int startCount = 0;
};

} // namespace casino
