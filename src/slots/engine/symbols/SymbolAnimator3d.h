#pragma once

#include "platform/tween/Ease.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace platform {
class TouchArea;
}

namespace casino {

/// The animator of a symbol that is a model of its own, which squashes when it lands.
class SymbolAnimator3d : public SymbolAnimator {
public:
    static constexpr const char* SCALE_PIVOT_NAME = "ScalePivot";

    static void describe(Description<SymbolAnimator3d>& type);

    void activate(bool isFlattenedSymbol = false) override;

    /// Called in each frame of a fall, and at its end.
    virtual void updateRotation(bool onlyOnce) {}
    virtual void markAsPlopped() {}

    Routine doSquashAndSquish();

    /// Its bounds give the symbol's size on the pay table.
    Ref<TouchArea> paytableSizer;

    // The landing of every such symbol, which the developer panel tunes.
    static inline float landScaleAmountX = 0.7f;
    static inline float landScaleAmountY = 1.3f;
    static inline float landScaleAmountZ = 1.3f;
    static inline float landScaleAmount2X = 1.3f;
    static inline float landScaleAmount2Y = 0.7f;
    static inline float landScaleAmount2Z = 0.7f;
    static inline float landScaleTime1 = 0.1f;
    static inline float landScaleTime2 = 0.2f;
    static inline float landScaleTime3 = 0.15f;
    static inline Ease landEaseType1 = Ease::InSine;
    static inline Ease landEaseType2 = Ease::InSine;
    static inline Ease landEaseType3 = Ease::InSine;

protected:
    void buildArt() override;

private:
    Ref<SceneObject> scalePivot;
    Vec3 pivotPosition;
    Vec3 pivotScale = Vec3::one();
};

} // namespace casino
