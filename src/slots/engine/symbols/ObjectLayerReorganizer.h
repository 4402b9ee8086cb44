#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/engine/symbols/SymbolLayerReorganizer.h"

namespace casino {

/// Moves objects to other render layers, for good.
class ObjectLayerReorganizer : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ObjectLayerReorganizer>& type);

    void reorganizeLayers();

    List<SymbolLayerReorganizer::SymbolLayeringInfo> symbolLayeringInfo;
};

} // namespace casino
