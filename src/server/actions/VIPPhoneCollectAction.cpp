/*
 * Builds the two VIP phone messages and chooses the JSON properties that belong to each. The
 * static methods create an action and copy their arguments into its fields, which
 * appendSpecificJSON later reads.
 */
#include "server/actions/VIPPhoneCollectAction.h"

namespace casino {

void VIPPhoneCollectAction::vipSubmitInformation(const std::string& phoneNumber, const std::string& firstName,
    const std::string& lastName, const std::string& sendSMS)
{
    const auto action = makeShared<VIPPhoneCollectAction>(ActionPriority::HIGH, SUBMIT_VIP_DATA);
    action->phoneNumber = phoneNumber;
    action->firstName = firstName;
    action->lastName = lastName;
    action->sendSMS = sendSMS;
}

void VIPPhoneCollectAction::vipAcceptReward(const std::string& eventID)
{
    const auto action = makeShared<VIPPhoneCollectAction>(ActionPriority::HIGH, ACCEPT_REWARD);
    action->eventID = eventID;
    processPendingActions(true);
}

void VIPPhoneCollectAction::appendSpecificJSON(std::string& builder) const
{
    // Keyed by action type: a reward confirmation lists the event alone, although the value list
    // below names all five fields.
    static const PropertyTable propertiesLookup = {
        {SUBMIT_VIP_DATA, {PHONE_NUM, FIRST_NAME, LAST_NAME, SEND_SMS}}, {ACCEPT_REWARD, {EVENT_ID}}};
    appendListedProperties(builder, propertiesLookup,
        {{PHONE_NUM, phoneNumber}, {FIRST_NAME, firstName}, {LAST_NAME, lastName}, {SEND_SMS, sendSMS},
            {EVENT_ID, eventID}});
}

} // namespace casino
