/*
 * Draws coloured line outlines around touch areas and keeps a table of them so that they can be
 * hidden later. drawVisualCollider gets a line from CommonSceneObject, records it once on the
 * shared visualizer and colours it by whether the area is enabled. Continuous mode runs a named
 * routine that redraws the touch areas found in the scenes at each interval. Turning that mode off
 * stops the routine and hides outlines through disableVisualizer.
 */
#include "core/input/ColliderVisualizer.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/input/TouchArea.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"

#include <algorithm>

namespace casino {

namespace {

constexpr const char* objectName = "LADI Collider Visualizer";
constexpr const char* routineName = "visualizeCollidersInIntervals";
constexpr float fadeSeconds = 1;

} // namespace

REGISTER_COMPONENT(ColliderVisualizer, RuxoCoroutineBehaviour);

void ColliderVisualizer::describe(Description<ColliderVisualizer>&) {}

// The lookup runs once and its result is kept, even when it is null; drawVisualCollider then
// returns the line without setting material, width or colours.
const Shader* ColliderVisualizer::lineShader()
{
    // Any alpha-blended shader shows the vertex colours of a line.
    static const Shader* const shader = Shader::find("alpha");
    return shader;
}

// onDestroy clears the handle, so the next call after a destruction makes a fresh object.
Ref<ColliderVisualizer> ColliderVisualizer::instance()
{
    if (!_instance)
        _instance = SceneObject::create(objectName)->addComponent<ColliderVisualizer>();
    return _instance;
}

void ColliderVisualizer::setInstance(const Ref<ColliderVisualizer>& visualizer)
{
    _instance = visualizer;
}

void ColliderVisualizer::onCreate()
{
    Scenes::keepAcrossLoads(sceneObject());
}

void ColliderVisualizer::onDestroy()
{
    destroy(sceneObject());
    // setInstance may have put another visualizer in place, and that handle must survive this
    // one's end.
    if (_instance == this)
        _instance = nullptr;
}

Ref<LineRenderer> ColliderVisualizer::drawVisualCollider(
    const Ref<TouchArea>& collider, bool animate, bool isClickedByVrenna)
{
    const Ref<LineRenderer> line = collider ? CommonSceneObject::drawCollider(collider, LINE_ENDING_WIDTH) : nullptr;
    if (!line)
        return nullptr;

    const Ref<ColliderVisualizer> visualizer = instance();
    List<Outline>& outlines = visualizer->allColliderRenderers ? *visualizer->allColliderRenderers
                                                               : visualizer->allColliderRenderers.emplace();
    // The line is compared by handle, so drawing an area again adds no second entry when
    // drawCollider gives back the same line. The entry keeps the isClickedByVrenna value it was
    // first added with.
    const bool isKnown =
        std::ranges::any_of(outlines, [&](const Outline& outline) { return outline.renderer == line; });
    if (!isKnown)
        outlines.push_back({line, isClickedByVrenna});

    if (!lineShader())
        return line;
    line->setMaterial(makeShared<Material>(lineShader()));
    line->setWidth(LINE_ENDING_WIDTH, LINE_ENDING_WIDTH);
    if (collider->isEnabled()) {
        line->setColors(colliderEnabledColor, colliderEnabledColor);
        if (animate) {
            visualizer->StartCoroutine(CommonSceneObject::fadeLineRendererColorAndWidth(
                line, colliderPressedColor, colliderEnabledColor, LINE_STARTING_WIDTH, LINE_ENDING_WIDTH, fadeSeconds));
            // This overrides the resting width set above, so an animated line is 0.049 wide, not
            // 0.019, when the call returns.
            line->setWidth(LINE_STARTING_WIDTH, LINE_STARTING_WIDTH);
        }
    } else {
        line->setColors(colliderDisabledColor, colliderDisabledColor);
    }
    return line;
}

void ColliderVisualizer::drawAllColliders(bool animate)
{
    for (const Ref<TouchArea>& collider : Scenes::findComponents<TouchArea>())
        drawVisualCollider(collider, animate, false);
}

void ColliderVisualizer::setEnableContinuousVisualColliders(bool enabled)
{
    // Set before the routine starts, because the routine's loop tests this flag.
    _enableContinuousVisualColliders = enabled;
    // Only a change of state acts: a second call with true starts no second routine.
    if (enabled && !isContinouslyVisualizingColliders) {
        active = true;
        isContinouslyVisualizingColliders = true;
        StartCoroutine(routineName, visualizeCollidersInIntervals(visualizeColliderInterval));
    } else if (!enabled && isContinouslyVisualizingColliders) {
        StopCoroutine(routineName);
        isContinouslyVisualizingColliders = false;
        // Passing true leaves outlines of simulated presses visible and hides the others.
        disableVisualizer(true);
    }
}

Routine ColliderVisualizer::visualizeCollidersInIntervals(float interval)
{
    while (_enableContinuousVisualColliders) {
        drawAllColliders(false);
        co_yield RuxoWaitForSeconds(interval);
    }
}

void ColliderVisualizer::disableVisualizer(bool ignoreCollidersVrennaClicked)
{
    active = false;
    if (!allColliderRenderers)
        return;

    const auto show = [&](const Outline& outline) {
        outline.renderer->setEnabled(ignoreCollidersVrennaClicked && outline.isClickedByVrenna);
    };
    // The count carries over between calls. A pass that raises it from 0 to 30 leaves the table
    // alone; the next call drops the dead entries and counts from zero again.
    if (emptyObjectCount > maxEmptyObjects) {
        List<Outline> kept;
        for (const Outline& outline : *allColliderRenderers) {
            if (!outline.renderer)
                continue;
            show(outline);
            kept.push_back(outline);
        }
        emptyObjectCount = 0;
        allColliderRenderers = std::move(kept);
        return;
    }
    for (const Outline& outline : *allColliderRenderers) {
        if (outline.renderer)
            show(outline);
        else
            ++emptyObjectCount;
    }
}

} // namespace casino
