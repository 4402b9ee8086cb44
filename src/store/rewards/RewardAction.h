#pragma once

#include "platform/base/OrderedMap.h"
#include "server/ServerAction.h"

namespace casino {

/// Asks the server for reward keys, has it validate them, and claims feed, incentive, install and granted rewards.
class RewardAction : public ServerAction {
public:
    static constexpr const char* REWARD_CREATE = "create_reward_post";
    static constexpr const char* VALIDATE_FEED = "validate_feed";
    static constexpr const char* FEED_CLAIM = "claim_feed";
    static constexpr const char* QADE_CREDIT_CLAIM = "ixpromo_grant_reward";
    static constexpr const char* WIZARD_INCENTIVE_CLAIM = "accept_wizard_incentive";
    static constexpr const char* LIKE_INCENTIVE_CLAIM = "accept_like_incentive";
    static constexpr const char* GENERIC_REWARD_CLAIM = "reward_claim";
    static constexpr const char* REWARD_TYPE = "reward_type";
    static constexpr const char* ACCESS_KEY = "access_key";
    static constexpr const char* EVENT_ID = "event";
    static constexpr const char* QADE_PAYLOAD = "payload";

    using ServerAction::ServerAction;

    static void requestRewardAccessKey(const std::string& rewardType);
    static void validateReward(const std::string& accessKey);
    static void claimFeedReward(const std::string& accessKey);
    static void claimWizardIncentiveReward(const std::string& eventId);
    static void claimLikeIncentiveReward(const std::string& eventId);
    static void claimQadeInstallCredit(const OrderedMap<std::string, std::string>& json);
    static void claimGenericReward(const std::string& eventID);
    static void resetStaticClassData();

    std::string rewardType;
    std::string accessKey;
    std::string eventId;
    std::string qadePayload;

    /// The key last sent for validation and not claimed yet.
    static inline std::string validateRewardAccessKey;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
