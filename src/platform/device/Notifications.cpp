#include "platform/device/Notifications.h"

#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"

#include <utility>

namespace platform {

void Notifications::plan(const std::string& record)
{
    pending.push_back(DataNode::parse(record));
}

void Notifications::showDue()
{
    for (DataNode& record : std::exchange(pending, {})) {
        const bool isDue = tryParseDouble(record.get("firedateunixts").asString()).value_or(0) <= Time::unixSeconds();
        (isDue ? shown : pending).push_back(std::move(record));
    }
}

void Notifications::registerForPush(const std::string& senderId, const std::string& transport,
    const std::string& callbackKey, std::string objectName, std::string method) const
{
    DataNode answer = DataNode::object({{"callbackKey", callbackKey}});
    if (outcome == ServiceOutcome::Succeed) {
        const std::string token = sha256Hex("push " + senderId + Device::uniqueId());
        answer["response"] = DataNode::object({{"deviceToken", token}, {"transport", transport}});
    } else {
        answer["responseError"] = outcome == ServiceOutcome::Cancel ? "The user declined." : "Push is not available.";
    }
    DeviceBridge::sendMessage(std::move(objectName), std::move(method), answer.toText());
}

} // namespace platform
