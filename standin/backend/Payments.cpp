// The payments back end: the signed catalogs of products on sale.

#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Hashes.h"
#include "standin/core/Content.h"
#include "standin/core/Registry.h"

namespace standin {

namespace {

const DataNode& settings(const World& world)
{
    return world.content.setting("payments");
}

/// A catalog as the back end publishes it: the app's own copy of the products, signed afresh. The digest covers the
/// entries written compactly, which is how the client writes them again before it checks.
Response catalog(World& world, const Request& request)
{
    const auto path = Files::pathInside(world.content.folder() + "/IAP", Files::nameOf(request.path));
    if (!path || !Files::exists(*path))
        throw Refusal("There is no catalog " + request.path, Refusal::notFound);
    const DataNode entries = readDataFile(*path).get("catalog");
    const std::string key = settings(world).get("catalog_key").asString();
    const DataNode published = DataNode::object({
        {"digest", toHex(hmacBytes(HashKind::Sha256, key, entries.toText()))},
        {"generatedTimestamp", world.now()},
        {"catalog", entries},
    });
    return {.body = published.toText(), .contentType = "application/json"};
}

} // namespace

STANDIN_FEATURE(Payments)
{
    registry.get("/catalog/*", catalog);
}

} // namespace standin
