#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Stores one custom player field on the server.
class CustomPlayerDataAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static void setCustomPlayerField(const std::string& name, const Value& value);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string customPlayerFieldKey;
    JsonValue customPlayerFieldValue;
};

} // namespace casino
