#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"

namespace casino {

/// The customer-support desk.
class HelpShift : public Counted, public IDependencyInitializer {
public:
    // TODO(support): tell the desk. Until then these members answer as an inactive feature would.
    static void login() {}
    static void logout() {}
    static void leaveBreadcrumb(const std::string& breadcrumb) {}
    static Shared<HelpShift> Instance()
    {
        static const auto instance = makeShared<HelpShift>();
        return instance;
    }
    List<std::string> GetDependencies() const override
    {
        return {"BasicInfoLoader", "QdkManager", "SocialManager", "NotificationManager", "GameLoader", "UAWrapper"};
    }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "HelpShift"; }
    static void onApplicationQuit() {}
    static void showFAQ() {}
    static void showInbox() {}
};

} // namespace casino
