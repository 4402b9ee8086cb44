/*
 * Hands the errors and events that the client reports to the world's notes and answers each call
 * with an empty object, without involving a player.
 */
#include "standin/core/Registry.h"

namespace standin {

namespace {

DataNode logClientError(World& world, const Request& request, const DataNode& form)
{
    // Only these two fields are noted; the form's others are dropped.
    world.note("client_error", DataNode::object({{"priority", form["priority"]}, {"error", form["error"]}}));
    return DataNode::object();
}

DataNode logClientEvents(World& world, const Request& request, const DataNode& form)
{
    world.note("client_event", form["batch"]);
    return DataNode::object();
}

} // namespace

STANDIN_FEATURE(RemoteLog)
{
    registry.gameCall("/log_error.php", logClientError);
    registry.gameCall("/log_event.php", logClientEvents);
}

} // namespace standin
