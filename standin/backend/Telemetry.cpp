// The tracking and log services. What they are sent goes no further than the journal.

#include "standin/core/Registry.h"
#include "standin/protocol/Gateway.h"

namespace standin {

namespace {

/// Notes each item of a batch, and answers each alike.
DataNode acceptEach(World& world, const std::string& kind, const DataNode& batch, const DataNode& answer)
{
    if (!batch.isArray())
        throw Refusal("Malformed body: \"data\" is not a list");
    DataNode answers = DataNode::array();
    for (const DataNode& item : batch.items()) {
        world.note(kind, item);
        answers.push(answer);
    }
    return answers;
}

DataNode trackMany(World& world, const Request& request, const DataNode& body)
{
    Gateway::callerIfAny(world, request);
    return acceptEach(world, "track", body["data"], true);
}

DataNode log(World& world, const Request& request, const DataNode& body)
{
    Gateway::callerIfAny(world, request);
    const DataNode success = DataNode::object({{"status_code", 0}});
    if (request.path.ends_with("/levels") || request.path.ends_with("/metrics"))
        return DataNode::object({{"data", acceptEach(world, "log", body["data"], success)}});
    // A single metric is named in its path; the journal names it as a batch's items do.
    constexpr std::string_view metricStep = "/metric/";
    if (const size_t at = request.path.rfind(metricStep); at != std::string::npos && body.isObject()) {
        DataNode entry = body;
        entry["metric"] = request.path.substr(at + metricStep.size());
        world.note("log", entry);
        return success;
    }
    world.note("log", body);
    return success;
}

} // namespace

STANDIN_FEATURE(Telemetry)
{
    registry.service("track/logMulti", trackMany);
    registry.service("log/v1/app/*", log);
}

} // namespace standin
