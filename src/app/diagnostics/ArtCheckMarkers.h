#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

// These carry data for authoring tools, and do nothing while the game runs.

/// Marks the object from which an art check is run.
class ArtCheckGUI : public Component {};

/// Marks an object that an art check skips.
class IgnoreDuringArtCheck : public Component {};

/// What a tool has measured of the assets under its object.
class HierarchyMemoryUse : public Component {
public:
    static void describe(Description<HierarchyMemoryUse>& type);

    bool doRecheck = true;
    int audioMemory = 0;
    int audioCount = 0;
    int meshMemory = 0;
    int meshCount = 0;
    int textureMemory = 0;
    int textureCount = 0;
};

} // namespace casino
