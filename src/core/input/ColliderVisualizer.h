#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class LineRenderer;
struct Shader;
class TouchArea;
} // namespace platform

namespace casino {

/// Outlines touch areas for testers: green when enabled, red when not, with a cyan flash for one that automated input
/// has just pressed. Outlines are line renderers on the outlined objects, so they go with them.
class ColliderVisualizer : public RuxoCoroutineBehaviour {
public:
    static constexpr float LINE_STARTING_WIDTH = 0.049f;
    static constexpr float LINE_ENDING_WIDTH = 0.019f;
    /// Dead outlines tolerated before the table is compacted.
    static constexpr int maxEmptyObjects = 29;

    static constexpr Color colliderDisabledColor{219.0f / 255, 0, 0, 1};
    static constexpr Color colliderEnabledColor{0, 219.0f / 255, 0, 1};
    static constexpr Color colliderPressedColor{0, 1, 1, 1};

    static void describe(Description<ColliderVisualizer>& type);

    /// Made on first use, and kept across scene loads.
    static Ref<ColliderVisualizer> instance();
    static void setInstance(const Ref<ColliderVisualizer>& visualizer);

    static Ref<LineRenderer> drawVisualCollider(const Ref<TouchArea>& collider, bool animate, bool isClickedByVrenna);
    static void drawAllColliders(bool animate);

    bool enableContinuousVisualColliders() const { return _enableContinuousVisualColliders; }
    void setEnableContinuousVisualColliders(bool enabled);
    Routine visualizeCollidersInIntervals(float interval);
    void disableVisualizer(bool ignoreCollidersVrennaClicked);

    struct Outline {
        Ref<LineRenderer> renderer;
        bool isClickedByVrenna = false;
    };

    /// None until the first outline.
    std::optional<List<Outline>> allColliderRenderers;
    int emptyObjectCount = 0;
    bool isContinouslyVisualizingColliders = false;
    float visualizeColliderInterval = 1;
    bool active = false;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static const Shader* lineShader();

    bool _enableContinuousVisualColliders = false;

    static inline Ref<ColliderVisualizer> _instance;
};

} // namespace casino
