/*
 * Exercises the line outlines drawn around touch areas to show where they are and which were
 * clicked. Single outlines are asked for through drawVisualCollider, while the continuous mode
 * outlines the areas it finds by itself. Both share one visualizer instance and its list of
 * outlines, where a flag marks those of automated clicks.
 */
#include "core/input/ColliderVisualizer.h"
#include "platform/input/TouchArea.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneTest.h"

namespace casino {

namespace {

class ColliderVisualizerTest : public SceneTest {
public:
    Ref<TouchArea> collider(bool isEnabled = true)
    {
        const Ref<TouchArea> area = spawn<TouchArea>();
        area->size = {100, 50, 0};
        area->setEnabled(isEnabled);
        return area;
    }

    Ref<ColliderVisualizer> visualizer = ColliderVisualizer::instance();
};

TEST_F(ColliderVisualizerTest, OutlinesAreGreenOrRedAndAClickFlashesCyan)
{
    const Ref<LineRenderer> enabled = ColliderVisualizer::drawVisualCollider(collider(), false, false);
    ASSERT_TRUE(enabled);
    EXPECT_EQ(enabled->startColor, ColliderVisualizer::colliderEnabledColor);
    EXPECT_EQ(enabled->startWidth, ColliderVisualizer::LINE_ENDING_WIDTH);

    // The second argument asks for the click flash, the third marks the click as automated.
    const Ref<LineRenderer> disabled = ColliderVisualizer::drawVisualCollider(collider(false), true, false);
    EXPECT_EQ(disabled->endColor, ColliderVisualizer::colliderDisabledColor) << "A disabled one gets no flash.";
    EXPECT_EQ(disabled->startWidth, ColliderVisualizer::LINE_ENDING_WIDTH);

    // A flash begins at the starting width and shrinks to the ending width while its colour moves
    // from cyan to the plain enabled colour.
    const Ref<LineRenderer> clicked = ColliderVisualizer::drawVisualCollider(collider(), true, true);
    EXPECT_EQ(clicked->startWidth, ColliderVisualizer::LINE_STARTING_WIDTH);
    frames();
    EXPECT_GT(clicked->startColor.b, 0.5f) << "The flash starts cyan.";
    // Long enough for the flash to be over, so the exact final colour and width can be compared.
    seconds(1.2);
    EXPECT_EQ(clicked->startColor, ColliderVisualizer::colliderEnabledColor);
    EXPECT_EQ(clicked->startWidth, ColliderVisualizer::LINE_ENDING_WIDTH);
    EXPECT_FALSE(ColliderVisualizer::drawVisualCollider(nullptr, false, false));
}

TEST_F(ColliderVisualizerTest, ContinuousModeHidesItsOutlinesButKeepsThoseOfAutomatedClicks)
{
    const Ref<TouchArea> clickedArea = collider();
    const Ref<LineRenderer> clicked = ColliderVisualizer::drawVisualCollider(clickedArea, false, true);
    // Asking again for the same area reuses its entry and does not clear the automated flag, on
    // which the hiding below depends.
    ColliderVisualizer::drawVisualCollider(clickedArea, false, false);
    ASSERT_EQ(visualizer->allColliderRenderers->count(), 1) << "One entry, which keeps its first flag.";
    const Ref<TouchArea> other = collider();

    visualizer->setEnableContinuousVisualColliders(true);
    // Switching on twice counts as once: a single switch-off below ends the mode.
    visualizer->setEnableContinuousVisualColliders(true);
    frames(2);
    EXPECT_TRUE(visualizer->active);
    const Ref<LineRenderer> outlined = other->sceneObject()->component<LineRenderer>();
    ASSERT_TRUE(outlined);
    EXPECT_TRUE(outlined->isEnabled());

    visualizer->setEnableContinuousVisualColliders(false);
    EXPECT_FALSE(visualizer->active);
    EXPECT_FALSE(outlined->isEnabled());
    EXPECT_TRUE(clicked->isEnabled());
    // Unlike leaving the continuous mode, this call also hides the outlines of automated clicks.
    visualizer->disableVisualizer(false);
    EXPECT_FALSE(clicked->isEnabled());
}

TEST_F(ColliderVisualizerTest, DeadOutlinesAreCompactedOnceThirtyAreCounted)
{
    for (int i = 0; i < 3; ++i)
        ColliderVisualizer::drawVisualCollider(collider(), false, false);
    // Only the outlines' objects die. The list keeps its three entries, now with dead renderers.
    for (const ColliderVisualizer::Outline& outline : *visualizer->allColliderRenderers)
        destroy(outline.renderer->sceneObject());
    frames();

    // Each pass adds the three dead entries again: 26 + 3 = 29, then 32. The limit is tested
    // before a pass counts, so 29 lets the second pass go on counting, and the third finds 32,
    // drops the dead entries and returns to zero.
    visualizer->emptyObjectCount = 26;
    visualizer->disableVisualizer(false);
    EXPECT_EQ(visualizer->emptyObjectCount, 29);
    visualizer->disableVisualizer(false);
    EXPECT_EQ(visualizer->emptyObjectCount, 32) << "29 only counts again.";
    visualizer->disableVisualizer(false);
    EXPECT_EQ(visualizer->emptyObjectCount, 0);
    EXPECT_TRUE(visualizer->allColliderRenderers->empty());
}

} // namespace
} // namespace casino
