#include "platform/net/DownloadCache.h"

#include "platform/base/Files.h"
#include "platform/engine/Engine.h"

namespace platform::DownloadCache {

std::string folder()
{
    return Files::joinPath(Engine::current().options().storageFolder, "bundles");
}

bool clear()
{
    return Files::removeFolder(folder());
}

} // namespace platform::DownloadCache
