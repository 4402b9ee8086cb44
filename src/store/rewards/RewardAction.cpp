#include "store/rewards/RewardAction.h"
#include "services/support/HelpShift.h"

#include "core/json/JSON.h"
#include "economy/http/QorvexEconomyURL.h"
#include "platform/base/Format.h"

namespace casino {

REGISTER_RESET(RewardAction);

namespace {

Shared<RewardAction> queue(ActionPriority priority, const char* type)
{
    return makeShared<RewardAction>(priority, type);
}

} // namespace

void RewardAction::requestRewardAccessKey(const std::string& rewardType)
{
    queue(ActionPriority::NORMAL, REWARD_CREATE)->rewardType = rewardType;
}

void RewardAction::validateReward(const std::string& accessKey)
{
    const Shared<RewardAction> action = queue(ActionPriority::NORMAL, VALIDATE_FEED);
    action->accessKey = accessKey;
    validateRewardAccessKey = accessKey;
    logInfo(
        formatText("PN> RewardAction.validateReward with rewardkey {0}, type = {1}", accessKey, action->rewardType));
}

void RewardAction::claimFeedReward(const std::string& accessKey)
{
    queue(ActionPriority::IMMEDIATE, FEED_CLAIM)->accessKey = accessKey;
}

void RewardAction::claimWizardIncentiveReward(const std::string& eventId)
{
    queue(ActionPriority::NORMAL, WIZARD_INCENTIVE_CLAIM)->eventId = eventId;
}

void RewardAction::claimLikeIncentiveReward(const std::string& eventId)
{
    queue(ActionPriority::NORMAL, LIKE_INCENTIVE_CLAIM)->eventId = eventId;
}

void RewardAction::claimQadeInstallCredit(const OrderedMap<std::string, std::string>& json)
{
    std::string text = "{";
    for (const auto& [key, value] : json) {
        if (text.size() > 1)
            text += ",";
        text += JSON::createJsonString(key, JsonValue(value));
    }
    text += "}";
    queue(ActionPriority::NORMAL, QADE_CREDIT_CLAIM)->qadePayload = economy::QorvexEconomyURL::Encode(text);
}

void RewardAction::claimGenericReward(const std::string& eventID)
{
    queue(ActionPriority::HIGH, GENERIC_REWARD_CLAIM)->eventId = eventID;
    processPendingActions(true);
}

void RewardAction::resetStaticClassData()
{
    validateRewardAccessKey.clear();
}

void RewardAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable _propertiesLookup = {
        {REWARD_CREATE, {REWARD_TYPE}},
        {VALIDATE_FEED, {ACCESS_KEY}},
        {FEED_CLAIM, {ACCESS_KEY}},
        {QADE_CREDIT_CLAIM, {QADE_PAYLOAD}},
        {WIZARD_INCENTIVE_CLAIM, {EVENT_ID}},
        {LIKE_INCENTIVE_CLAIM, {EVENT_ID}},
        {GENERIC_REWARD_CLAIM, {EVENT_ID}},
    };
    appendListedProperties(builder, _propertiesLookup,
        {{REWARD_TYPE, rewardType}, {ACCESS_KEY, accessKey}, {EVENT_ID, eventId}, {QADE_PAYLOAD, qadePayload}});
}

void HelpShift::validateReward(const std::string& rewardKey)
{
    RewardAction::validateReward(rewardKey);
}

} // namespace casino
