/*
 * Fetches the device's wording from the localised texts at each call.
 */
#include "core/text/CommonDeviceInfo.h"

#include "core/text/TextTable.h"

namespace casino {

std::string CommonDeviceInfo::deviceName()
{
    return TextTable::text("your_device");
}

} // namespace casino
