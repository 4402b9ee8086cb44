#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/render/Mesh.h"

namespace casino {

class ReelGame;
struct PaylineMesh;

/// What the line and the box drawer share: a shape is a soft-edged band, drawn in three layers of different widths.
class PaylineDrawer {
public:
    // In world units, at a scaler of 1.
    static constexpr float OUTLINE_THICKNESS = 0.1f;
    static constexpr float INLINE_THICKNESS = 0.06f;
    static constexpr float HIGHLIGHT_THICKNESS = 0.002f;
    static constexpr float SOFTNESS_THICKNESS = 0.01f;

    float outlineThickness() const { return paylineScaler * OUTLINE_THICKNESS; }
    float inlineThickness() const { return paylineScaler * INLINE_THICKNESS; }
    float highlightThickness() const { return paylineScaler * HIGHLIGHT_THICKNESS; }
    float softnessThickness() const { return paylineScaler * SOFTNESS_THICKNESS; }

    float paylineScaler = 1;
    Shared<PaylineMesh> outlineMesh;
    Shared<PaylineMesh> inlineMesh;
    Shared<PaylineMesh> highlightMesh;

protected:
    static constexpr float OUTLINE_Z = 0.01f;
    static constexpr float HIGHLIGHT_Z = -0.01f;
    static constexpr Color SOLID = Color::white();
    static constexpr Color CLEAR = SOLID.withAlpha(0);

    /// Takes its scaler from the game, or else from the active one.
    explicit PaylineDrawer(Ref<ReelGame> game);
    List<MeshPart> layerParts() const;
};

} // namespace casino
