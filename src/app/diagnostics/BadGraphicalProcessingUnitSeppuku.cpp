/*
 * The check runs once, when the component is created, and takes the whole object with it.
 */
#include "app/diagnostics/BadGraphicalProcessingUnitSeppuku.h"

#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(BadGraphicalProcessingUnitSeppuku, Component);

void BadGraphicalProcessingUnitSeppuku::onCreate()
{
    const DeviceFacts& device = Device::facts();
    // Both names are put in lower case to match the search words, and both must match: an "Adreno"
    // without "neon" is kept.
    if (containsText(toLower(device.graphics.name), "adreno") && containsText(toLower(device.processorType), "neon"))
        destroy(sceneObject());
}

} // namespace casino
