#pragma once

#include "core/Prelude.h"
#include "sdk/json/JsonValue.h"
#include "services/startup/IDependencyInitializer.h"

namespace casino {

class InitializationManager;

/// The customer-support desk: its questions, its conversations and its inbox of messages. It knows the player by the
/// player's qid, and hears the pushes that the device receives.
class HelpShift : public Counted, public IDependencyInitializer {
public:
    using Config = sdk::JsonObject;

    static Shared<HelpShift> Instance();

    /// Asks the server to pay the reward that a support message carries the key of, RewardAction::validateReward. The
    /// rewards define this (store/rewards/RewardAction.cpp), so a program without them does not link.
    static void validateReward(const std::string& rewardKey);

    List<std::string> GetDependencies() const override
    {
        return {"BasicInfoLoader", "QdkManager", "SocialManager", "NotificationManager", "GameLoader", "UAWrapper"};
    }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "HelpShift"; }

    /// Once the login data is stored.
    static void login();
    static void logout();
    static void onApplicationQuit();

    /// The support web page stands in where the desk cannot show itself.
    static void showFAQ();
    static void showInbox();

    static void leaveBreadcrumb(const std::string& breadcrumb);
    static void registerForNotifications(const std::string& deviceToken);

    /// The desk's own pushes go to the desk; the others are counted as clicks, and may carry a reward to claim.
    void HelpShift_OnPushNotificationReceived(const std::optional<sdk::JsonObject>& payload);

    static Config generateConfigFor_install();
    static Config generateConfigFor_showFAQs();
    static Config generateConfigFor_showInbox();
    static Config generateConfigFor_login();
    static sdk::JsonObject collectCustomMetaData();
    static sdk::JsonList collectCustomTagData();
    static void addMetaData(Config& config, sdk::JsonObject metadata, sdk::JsonList tags);

    static bool isLoggedIn() { return loggedIn; }
    static bool isInstalled() { return hasSdk; }

private:
    static void addPushHandler();
    static void removePushHandler();
    static Config conversationConfig(bool withSearch);

    static inline bool hasSdk = false;
    static inline bool loggedIn = false;
    static inline bool instanceMade = false;
};

} // namespace casino
