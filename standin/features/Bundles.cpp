// Packs each folder of content/server/bundles into the bundle of its name.

#include "platform/base/Compression.h"
#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "standin/core/Registry.h"

namespace standin {

namespace {

Response bundle(World& world, const Request& request)
{
    // Only the last part of the request's path picks the folder, so whatever stands before it has
    // no say. A name that is no folder below bundles is refused as not found.
    const auto folder = Files::pathInside(world.content.folder() + "/server/bundles", Files::nameOf(request.path));
    if (!folder || !Files::isFolder(*folder))
        throw Refusal("There is no bundle " + request.path, Refusal::notFound);

    DataNode assets = DataNode::array();
    for (const std::string& file : Files::filesBelow(*folder)) {
        // A file that cannot be read still gets its entry, with empty data, and the rest of the
        // bundle goes out.
        const std::string bytes = Files::read(Files::joinPath(*folder, file)).value_or("");
        // JSON text cannot hold raw bytes, hence the Base64.
        assets.push(DataNode::object({{"name", "Assets/ToBundle/" + file}, {"data", toBase64(bytes)}}));
    }
    const std::string text = DataNode::object({{"assets", assets}}).toText();
    return {.body = compressBytes(text, Compression::Gzip), .contentType = "application/octet-stream"};
}

} // namespace

STANDIN_FEATURE(Bundles)
{
    registry.get("/assets/bundlesv2/*", bundle);
}

} // namespace standin
