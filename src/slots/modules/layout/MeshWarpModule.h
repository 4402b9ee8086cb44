#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class MeshRenderer;
} // namespace platform

namespace casino {

class EllipticalMeshWarp;

/// Bends every symbol's meshes along the curve of the reel that it stands on, as on a machine with curved glass.
class MeshWarpModule : public SlotModule {
public:
    struct ReelWarpParameters {
        static void describe(Description<ReelWarpParameters>& type);

        float a_left = 0;
        float x_offset_left = 0;
        float a_right = 0;
        float x_offset_right = 0;
        /// Where the curves are widest; without it, the middle of the reel's swipe area.
        Ref<SceneObject> y_center;
    };

    struct LayeredReelWarpParameters {
        static void describe(Description<LayeredReelWarpParameters>& type);

        int layer = 0;
        int reelID = 0;
        ReelWarpParameters warpParameters;
    };

    static void describe(Description<MeshWarpModule>& type);

    bool needsToExecuteAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override { return true; }
    void executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol) override;
    bool needsToExecuteOnReleaseSymbolInstance() override { return true; }
    void executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator) override;

    void addMeshWarper(const Ref<MeshRenderer>& renderer, const Shared<SlotSymbol>& symbol);
    void disableMeshWarper(const Ref<MeshRenderer>& renderer);
    /// None when the symbol's reel has no entry.
    const ReelWarpParameters* getReelWarpParametersForSymbol(const Shared<SlotSymbol>& symbol) const;
    void assignWarpParameters(
        const Ref<EllipticalMeshWarp>& warper, const ReelWarpParameters& warpParams, const Shared<SlotSymbol>& symbol);

    /// Entry i for the reel of id i + 1 on layer 0.
    List<ReelWarpParameters> _reelWarpParameters;
    List<LayeredReelWarpParameters> _layeredReelWarpParameters;
};

} // namespace casino
