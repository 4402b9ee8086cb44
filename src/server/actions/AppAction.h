#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Reports that a cross-promoted app is installed.
class AppAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static void appInstalled(const std::string& appId);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string appId;
};

} // namespace casino
