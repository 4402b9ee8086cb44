#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Tells the server that a store purchase is about to start, and what it was bought from.
class PrePaymentAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    /// `refJson` is a JSON object's text, and travels as that object.
    static void prePayment(const std::string& packageName, const std::string& refJson);

private:
    void appendSpecificJSON(std::string& builder) const override;

    std::string package_name;
    std::string ref_str;
};

} // namespace casino
