/*
 * Three components are registered by name so that scenes can carry them, and only
 * HierarchyMemoryUse has data to describe.
 */
#include "app/diagnostics/ArtCheckMarkers.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ArtCheckGUI, Component);
REGISTER_COMPONENT(IgnoreDuringArtCheck, Component);
REGISTER_COMPONENT(HierarchyMemoryUse, Component);

void HierarchyMemoryUse::describe(Description<HierarchyMemoryUse>& type)
{
    // All seven fields of the class are listed, and a new one needs its own line here to be
    // described.
    type.field("doRecheck", &HierarchyMemoryUse::doRecheck)
        .field("audioMemory", &HierarchyMemoryUse::audioMemory)
        .field("audioCount", &HierarchyMemoryUse::audioCount)
        .field("meshMemory", &HierarchyMemoryUse::meshMemory)
        .field("meshCount", &HierarchyMemoryUse::meshCount)
        .field("textureMemory", &HierarchyMemoryUse::textureMemory)
        .field("textureCount", &HierarchyMemoryUse::textureCount);
}

} // namespace casino
