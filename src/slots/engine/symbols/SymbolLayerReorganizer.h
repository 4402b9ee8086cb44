#pragma once

#include "core/Prelude.h"
#include "core/scene/Layers.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Moves parts of a symbol to other render layers while it animates, so that they can reach over the frame.
class SymbolLayerReorganizer : public RuxoCoroutineBehaviour {
public:
    struct SymbolLayeringInfo {
        static void describe(Description<SymbolLayeringInfo>& type);

        Ref<SceneObject> targetObject;
        Layers::LayerID layerId = Layers::ID_SLOT_REELS;
        bool relayerChildren = true;
        int previousLayer = 0;
    };

    static void describe(Description<SymbolLayerReorganizer>& type);

    void reorganizeLayers();
    void restoreOriginalLayers();

    bool forceReorganizeOnStart = false;
    bool doNotRestoreOriginalLayer = false;
    List<SymbolLayeringInfo> symbolLayeringInfo;

protected:
    void onStart() override;
};

} // namespace casino
