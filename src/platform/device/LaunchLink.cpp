#include "platform/device/LaunchLink.h"

#include "platform/base/Reset.h"
#include "platform/engine/Engine.h"

#include <optional>

namespace platform {

namespace {

std::optional<std::string> latestLink;

void restoreLaunchLink()
{
    latestLink.reset();
}

} // namespace

REGISTER_SHUTDOWN(restoreLaunchLink);

std::string LaunchLink::current()
{
    return latestLink.value_or(Engine::current().options().launchUrl);
}

void LaunchLink::set(std::string url)
{
    latestLink = std::move(url);
}

} // namespace platform
