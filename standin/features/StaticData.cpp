// What a client loads before and around its login: basic data, global data, the lobby layout and plain files.

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "standin/core/Registry.h"
#include "standin/protocol/GameWire.h"

namespace standin {

namespace {

// The hooks run in list order on one document that starts from the content's table, so a later
// hook sees what the earlier ones wrote.
DataNode assemble(World& world, std::string_view section, const List<Registry::DocumentHook>& hooks)
{
    DataNode document = world.content.table(section);
    for (const Registry::DocumentHook contribute : hooks)
        contribute(world, document);
    return document;
}

// Walks arrays and objects to any depth and rewrites string values in place, which is why the
// loops take references. Member names are left as they are.
void fillIn(DataNode& node, std::string_view placeholder, const std::string& text)
{
    if (node.isString())
        node = replaceAll(node.asString(), placeholder, text);
    for (DataNode& item : node.items())
        fillIn(item, placeholder, text);
    for (auto& [key, value] : node.members())
        fillIn(value, placeholder, text);
}

DataNode basicData(World& world, const Request& request, const DataNode& form)
{
    DataNode data = world.content.table("basic");
    data["current_time"] = world.now();
    data["live_data"] = assemble(world, "live_data", Registry::instance().liveData);
    // Filling in comes after "live_data" is attached, so that placeholders in the hooks' parts are
    // replaced too. "{server}/assets/a" becomes the request's own origin followed by "/assets/a".
    fillIn(data, "{server}", request.origin);
    fillIn(data, "{version}", world.content.dataVersion());
    return data;
}

Response globalData(World& world, const Request& request)
{
    DataNode data = assemble(world, "global", Registry::instance().globalData);
    // Set after the hooks have run, so this replaces any "messages" that the table or a hook put
    // there.
    data["messages"] = world.content.messages();
    return GameWire::binaryReply(data);
}

Response lobbyLayout(World& world, const Request& request)
{
    return GameWire::reply(assemble(world, "lobby", Registry::instance().lobbyLayout));
}

Response asset(World& world, const Request& request)
{
    // Dropping the leading slash makes the path relative to the server folder: "/assets/a.png" is
    // looked up as "server/assets/a.png". A path that pathInside gives no result for and a file
    // that cannot be read end in the same refusal.
    const auto path = Files::pathInside(world.content.folder() + "/server", request.path.substr(1));
    const auto bytes = path ? Files::read(*path) : std::nullopt;
    if (!bytes)
        throw Refusal("There is no file " + request.path, Refusal::notFound);
    return {.body = *bytes, .contentType = "application/octet-stream"};
}

} // namespace

STANDIN_FEATURE(StaticData)
{
    registry.gameCall("/basic_data", basicData);
    registry.get("/data_mobile/*", globalData);
    registry.get("/lobby/*", lobbyLayout);
    registry.get("/assets/*", asset);
}

} // namespace standin
