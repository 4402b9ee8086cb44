#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Sends a VIP's name and phone number, and confirms the reward that the server gave for them.
class VIPPhoneCollectAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static constexpr const char* SUBMIT_VIP_DATA = "update_vip_data";
    static constexpr const char* ACCEPT_REWARD = "accept_reward_for_vip_phone_num";
    static constexpr const char* EVENT_ID = "event";
    static constexpr const char* PHONE_NUM = "phone_num";
    static constexpr const char* FIRST_NAME = "first_name";
    static constexpr const char* LAST_NAME = "last_name";
    static constexpr const char* SEND_SMS = "send_sms";

    /// Goes out with the next batch. The number is its ten digits without separators; `sendSMS` is "1" or "0".
    static void vipSubmitInformation(const std::string& phoneNumber, const std::string& firstName,
        const std::string& lastName, const std::string& sendSMS);
    /// Goes out at once.
    static void vipAcceptReward(const std::string& eventID);

    std::string eventID;
    std::string phoneNumber;
    std::string firstName;
    std::string lastName;
    std::string sendSMS;

private:
    void appendSpecificJSON(std::string& builder) const override;
};

} // namespace casino
