// The messaging service: the device tokens that players register for pushes, and the pushes that they send.

#include "platform/base/Strings.h"
#include "standin/core/Registry.h"
#include "standin/protocol/Gateway.h"

namespace standin {

namespace {

/// ".../channel/pn/id/{qid}" or ".../channel/pn/id/{qid}/send".
std::string qidInPath(const std::string& path, bool isSend)
{
    const List<std::string> parts = split(path, '/');
    const int index = parts.count() - (isSend ? 2 : 1);
    return index >= 0 ? parts[index] : std::string();
}

DataNode answerMessaging(World& world, const Request& request, const DataNode& body)
{
    Player caller = Gateway::caller(world, request);
    const bool isSend = request.path.ends_with("/send");
    const std::string qid = qidInPath(request.path, isSend);
    if (!isSend) {
        // A device registers for its own player only.
        if (qid != caller.id())
            throw Refusal("A device can only register for its own player.", Refusal::unauthorized, "auth.forbidden");
        if (body["token"].asString().empty())
            throw Refusal("The registration has no device token.", Refusal::badRequest, "messaging.token");
        caller.state("contacts")["push"] = DataNode::object(
            {{"platform", body["platform"]}, {"token", body["token"]}, {"device_id", body["device_id"]}});
        return DataNode::object({{"data", DataNode::object({{"registered", true}})}});
    }
    DataNode sent = body;
    sent["from"] = caller.id();
    sent["to"] = qid;
    world.note("push", sent);
    return DataNode::object({{"data", DataNode::object({{"sent", true}})}});
}

} // namespace

STANDIN_FEATURE(Messaging)
{
    registry.service("messaging/v1/app/*", answerMessaging);
}

} // namespace standin
