/*
 * Asks the device for its cache folder once and keeps the answer, even an empty one, until
 * shutdown.
 */
#include "core/web/FileCache.h"

#include "platform/device/Device.h"

namespace casino {

namespace {

std::optional<std::string> knownPath;

void forgetCachePath()
{
    knownPath.reset();
}

} // namespace

REGISTER_SHUTDOWN(forgetCachePath);

std::string FileCache::path()
{
    if (!knownPath) {
        const std::string folder = Device::cacheFolder();
        // An empty folder gets no slash, since "/" alone would name the root.
        knownPath = folder.empty() ? "" : folder + '/';
    }
    return *knownPath;
}

} // namespace casino
