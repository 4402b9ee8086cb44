#include "platform/device/OtherApps.h"

#include "platform/base/Reset.h"

namespace platform {

static void forgetOtherApps()
{
    OtherApps::current() = {};
}

REGISTER_SHUTDOWN(forgetOtherApps);

OtherApps& OtherApps::current()
{
    static OtherApps apps;
    return apps;
}

} // namespace platform
