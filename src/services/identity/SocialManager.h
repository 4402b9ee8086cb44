#pragma once

#include "app/loading/Loading.h"
#include "app/login/Login.h"
#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"
#include "platform/storage/Settings.h"
#include "sdk/services/ServiceSession.h"

namespace casino {

/// Logs the player in and out of social networks.
class SocialManager : public Counted, public IDependencyInitializer {
public:
    enum class SocialLoginPreference { FirstTime, Anonymous, Facebook, Google };
    using Completion = Delegate<void(bool)>;

    // TODO(identity): log out. Until then these members answer as an inactive feature would.
    static Shared<SocialManager> Instance()
    {
        static const auto instance = makeShared<SocialManager>();
        return instance;
    }
    void Logout(bool shouldQuit) {}
    List<std::string> GetDependencies() const override { return {"AuthManager", "ExperimentManager"}; }
    void Initialize(InitializationManager& mgr) override
    {
        if (Settings::getInt(kLoginPreference) != 0)
            return passCompleteToManager();
        Loading::hide(Loading::LoadingTransactionResult::SUCCESS);
        Login::instance()->show();
    }
    std::string description() const override { return "SocialManager"; }
    static constexpr const char* kLoginPreference = "PlayerPrefs.LoginPref";
    static constexpr const char* kUpgradeQid = "PlayerPrefs.UpgradeQid";
    static constexpr const char* kFacebookLoginSaved = "PlayerPrefs.FacebookLoginSaved";
    static inline bool isInGoogleUpgrade = false;
    sdk::SessionPtr previousSession() const { return nullptr; }
    void passCompleteToManager() { InitializationManager::Instance()->InitializationComplete(this); }
    void FacebookLogin(Completion completion) { completion(false); }
    void setPreferences(SocialLoginPreference preference) {}
    void statsCallbackAfterLogin(sdk::Snid snid, const sdk::SessionPtr& session) {}
    void SocialLoginFailed(Delegate<void(Completion)> retryLogin, Completion completion)
    {
        Loading::hide(Loading::LoadingTransactionResult::FAIL);
    }
};

} // namespace casino
