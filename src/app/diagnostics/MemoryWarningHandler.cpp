/*
 * A warning leads to a clean-up of memory and of the symbol cache, unless the last one was too
 * recent.
 */
#include "app/diagnostics/MemoryWarningHandler.h"

#include "app/Glb.h"
#include "devtools/DevGUIMenuPerformance.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(MemoryWarningHandler, Component);

void MemoryWarningHandler::describe(Description<MemoryWarningHandler>& type)
{
    type.field("cleanupDelayDuration", &MemoryWarningHandler::cleanupDelayDuration)
        .method("onMemoryWarning", &MemoryWarningHandler::onMemoryWarning);
}

void MemoryWarningHandler::onCreate()
{
    Scenes::keepAcrossLoads(sceneObject());
}

void MemoryWarningHandler::onMemoryWarning(std::string)
{
    logWarning("Received memory warning");
    // The developer menu hears of each warning, even one that leads to no clean-up.
    DevGUIMenuPerformance::onMemoryWarning();
    // After a clean-up at second 100 with the default delay, a warning at 110 is still passed over
    // and one at 111 is acted on.
    if (Time::gameTime() <= nextCleanupTime)
        return;

    Glb::memoryCleanup();
    Glb::emptyGameSymbolCache();
    nextCleanupTime = Time::gameTime() + cleanupDelayDuration;
}

} // namespace casino
