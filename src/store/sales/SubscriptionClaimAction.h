#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Asks the server for the subscription's state, or to start one of its benefits.
class SubscriptionClaimAction : public ServerAction {
public:
    static constexpr const char* SUBSCRIPTION_STATUS = "subscriptions_status";
    static constexpr const char* SUBSCRIPTION_BENEFIT_CLAIM = "subscriptions_benefit_activate";
    static constexpr const char* BENEFIT_TYPE = "benefit_type";

    using ServerAction::ServerAction;

    /// The reply comes as a status event; a free-spins claim also brings the outcome of its game.
    static void claimBenefit(const std::string& typeToUse, EventDelegate callback, EventDelegate outcomeDelegate = {});
    static void getStatus(EventDelegate callback);
    static void resetStaticClassData();

    std::string benefitType;

private:
    void appendSpecificJSON(std::string& builder) const override;
    static const PropertyTable& propertiesLookup();

    /// Built on first use, and again after a game reset.
    static inline PropertyTable properties;
};

} // namespace casino
