#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// A campaign's request to the server.
class RobustChallengesAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    // TODO(campaigns): acknowledge a lost campaign.
    /// An empty id asks for every campaign.
    static void getRobustChallengesProgressUpdateInfo(const std::string& campaignID);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string campaignID;
};

} // namespace casino
