#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Turns a guest's account into one of the social network.
class AccountAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static void convert(const std::string& fbId, const std::string& fbAccessToken);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string fbId;
    std::string fbAccessToken;
};

} // namespace casino
