/*
 * Turns a request into a response inside one World::serve transaction. Errors travel as exceptions
 * through that transaction, so its changes are rolled back before answer catches them and refuse
 * words the reply for the kind of caller.
 */
#include "standin/core/Router.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "standin/core/Registry.h"
#include "standin/protocol/GameWire.h"
#include "standin/protocol/Gateway.h"

namespace standin {

namespace {

Response route(World& world, const Request& request)
{
    if (request.isOversized)
        throw Refusal("The request is too large.", Refusal::tooLarge);
    // This matches two dots anywhere, so even "/a..b" is refused, before any handler sees the
    // path.
    if (containsText(request.path, ".."))
        throw Refusal("A path may not contain \"..\".");
    const Registry::RouteHandler* handler = Registry::instance().findRoute(request);
    if (!handler)
        throw Refusal("Nothing is served at " + request.path, Refusal::notFound);
    return (*handler)(world, request);
}

Response refuse(World& world, const Request& request, const Refusal& refusal)
{
    world.note("refusal", DataNode::object({{"path", request.path}, {"message", refusal.what()}}));
    // The prefix is tested before the method, so a POST under it gets the gateway's form of error
    // and not the game's.
    if (request.path.starts_with(Gateway::pathPrefix))
        return Gateway::refuse(request, refusal);
    if (request.method == "POST")
        return GameWire::refuse(refusal);
    return {.status = refusal.status, .body = refusal.what()};
}

} // namespace

Response answer(World& world, const Request& request)
{
    try {
        Response response;
        world.serve([&] { response = route(world, request); });
        return response;
    } catch (const Refusal& refusal) {
        return refuse(world, request, refusal);
    } catch (const std::exception& exception) {
        // The exception's own text goes to the log only; the caller gets a general message.
        logError("The stand-in failed at " + request.path + ": " + exception.what());
        return refuse(world, request, Refusal("Internal server error.", Refusal::internalError, "server.internal"));
    }
}

} // namespace standin
