#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"

namespace casino {

/// Registers for push notifications and plans local ones.
class NotificationManager : public Counted, public IDependencyInitializer {
public:
    // TODO(notifications): register the device. Until then these members answer as an inactive feature would.
    static void DeRegisterFromPN() {}
    static inline bool RegisteredForPushNotifications = false;
    static inline bool RegisterPNAttempted = false;
    static Shared<NotificationManager> Instance()
    {
        static const auto instance = makeShared<NotificationManager>();
        return instance;
    }
    List<std::string> GetDependencies() const override { return {"AuthManager", "SocialManager"}; }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "NotificationManager"; }
    static void ShowPushNotifSoftPrompt(bool isStartup) {}
    static void pauseHandler(bool isPaused) {}
    static inline bool DayZero = false;
    static void PushNotifSoftPromptAccepted() {}
    static bool DevicePushNotifsEnabled() { return false; }
};

} // namespace casino
