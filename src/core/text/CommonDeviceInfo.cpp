#include "core/text/CommonDeviceInfo.h"

#include "media/text/Localize.h"

namespace casino {

std::string CommonDeviceInfo::deviceName()
{
    return Localize::text("your_device");
}

} // namespace casino
