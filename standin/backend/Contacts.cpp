// The ways of reaching a player: e-mail addresses, and the older gateway's batched calls about the contact list.

#include "platform/base/Fault.h"
#include "platform/base/Strings.h"
#include "standin/core/Registry.h"
#include "standin/protocol/Credentials.h"
#include "standin/protocol/GameWire.h"
#include "standin/protocol/Gateway.h"

namespace standin {

namespace {

DataNode addContact(World& world, const Request& request, const DataNode& body)
{
    std::optional<Player> caller = Gateway::callerIfAny(world, request);
    if (!caller) {
        throw Refusal("The api call 'email.addcontact' was not made in the correct auth context.",
            Refusal::unauthorized, "auth.forbidden");
    }
    if (!containsText(body["email"].asString(), "@"))
        throw Refusal("Error: Invalid email contact", Refusal::badRequest, "email.108");
    caller->state("contacts")["email"] = body["email"];
    world.note("email", body);
    return DataNode::object({{"status", true}});
}

/// Each network has its own place for the token.
std::string tokenIn(const DataNode& credentials)
{
    if (credentials.isString())
        return split(credentials.asString(), '|').back();
    const DataNode& session = credentials["s"];
    return (session.isObject() ? session["access_token"] : session).asString();
}

DataNode failure(const char* type, const char* message)
{
    return DataNode::object({{"error", DataNode::object({{"message", message}, {"type", type}})}});
}

DataNode answerCall(std::optional<Player>& caller, const DataNode& call)
{
    if (call["m"].asString() != "pushnotification.removeFromContactList")
        return failure("unknownMethod", "There is no such method.");
    if (!caller)
        return failure("auth.forbidden", "The call needs a user.");
    caller->state("contacts").remove("push");
    caller->world.note("contact_removal", DataNode::object({{"qid", caller->id()}}));
    return DataNode::object({{"data", true}});
}

DataNode readBatch(const Request& request)
{
    try {
        return DataNode::parse(GameWire::readForm(request.body).get("p").asString());
    } catch (const Fault&) {
        throw Refusal("Malformed batch.");
    }
}

Response answerBatch(World& world, const Request& request)
{
    const DataNode batch = readBatch(request);
    std::optional<Player> caller = Credentials::tokenHolder(world, tokenIn(batch["t"]));
    DataNode answers = DataNode::array();
    for (const DataNode& call : batch["c"].items())
        answers.push(answerCall(caller, call));
    return Gateway::reply(request, DataNode::object({{"calls", answers}}));
}

} // namespace

STANDIN_FEATURE(Contacts)
{
    registry.service("email/addContact", addContact);
    registry.post(std::string(Gateway::pathPrefix) + "velk", answerBatch);
}

} // namespace standin
