#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Logs an event of a server-side experiment.
class IrkaAction : public ServerAction {
public:
    IrkaAction(ActionPriority priority, std::string type, std::string experimentName);

    static void notifyBuypageView();

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string experimentName;
    std::string eventType;
};

} // namespace casino
