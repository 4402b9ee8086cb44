/*
 * Puts a warper on the mesh renderers under a symbol when the symbol is set up, and switches it
 * off when the instance is released. The curve comes from the parameters configured for the
 * symbol's reel and layer, which are looked up first and then copied into the warper. Warpers stay
 * on their objects between uses, so setup has to enable and fill them again each time.
 */
#include "slots/modules/layout/MeshWarpModule.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/swipe/SwipeableReel.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "ui/effects/meshes/EllipticalMeshWarp.h"

namespace casino {

REGISTER_COMPONENT(MeshWarpModule, SlotModule);

namespace {

/// The curves always reach this far up and down, and their sides start one unit out from the symbol's middle.
constexpr float CURVE_HEIGHT = 20;
constexpr float CURVE_SIDE = 1;

} // namespace

void MeshWarpModule::ReelWarpParameters::describe(Description<ReelWarpParameters>& type)
{
    type.field("a_left", &ReelWarpParameters::a_left)
        .field("x_offset_left", &ReelWarpParameters::x_offset_left)
        .field("a_right", &ReelWarpParameters::a_right)
        .field("x_offset_right", &ReelWarpParameters::x_offset_right)
        .field("y_center", &ReelWarpParameters::y_center);
}

void MeshWarpModule::LayeredReelWarpParameters::describe(Description<LayeredReelWarpParameters>& type)
{
    type.field("layer", &LayeredReelWarpParameters::layer)
        .field("reelID", &LayeredReelWarpParameters::reelID)
        .field("warpParameters", &LayeredReelWarpParameters::warpParameters);
}

void MeshWarpModule::describe(Description<MeshWarpModule>& type)
{
    type.field("_reelWarpParameters", &MeshWarpModule::_reelWarpParameters)
        .field("_layeredReelWarpParameters", &MeshWarpModule::_layeredReelWarpParameters);
}

void MeshWarpModule::executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    if (!symbol || !symbol->sceneObject())
        return;
    // Inactive children are included, so that a part shown later has its warper too.
    for (const Ref<MeshRenderer>& renderer :
        symbol->sceneObject()->componentsInChildren<MeshRenderer>(Include::Inactive))
        addMeshWarper(renderer, symbol);
}

void MeshWarpModule::executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator)
{
    if (!animator)
        return;
    for (const Ref<MeshRenderer>& renderer :
        animator->sceneObject()->componentsInChildren<MeshRenderer>(Include::Inactive))
        disableMeshWarper(renderer);
}

void MeshWarpModule::addMeshWarper(const Ref<MeshRenderer>& renderer, const Shared<SlotSymbol>& symbol)
{
    // A new warper bends the mesh as it is, without cutting it finer.
    const Ref<EllipticalMeshWarp> warper = renderer->sceneObject()->componentOrAdd<EllipticalMeshWarp>();
    // The warper may be one that an earlier release switched off.
    warper->setEnabled(true);
    if (const ReelWarpParameters* parameters = getReelWarpParametersForSymbol(symbol)) {
        assignWarpParameters(warper, *parameters, symbol);
        // Comes after the assignment, so that the bend uses this reel's values and not those of
        // the warper's last reel.
        warper->forceWarp();
        return;
    }
    const Shared<SlotReel> reel = symbol->reel ? Shared<SlotReel>(symbol->reel) : nullptr;
    logError(formatText("MeshWarpModule: no warp parameters for reel {0} of layer {1}, so {2} is shown unwarped",
        reel ? reel->reelID : -1, reel ? reel->layer : -1, symbol->name));
    // A reused warper still holds the curve of an earlier reel, so it is left off when there is
    // nothing to replace that curve.
    warper->setEnabled(false);
}

void MeshWarpModule::disableMeshWarper(const Ref<MeshRenderer>& renderer)
{
    if (const Ref<EllipticalMeshWarp> warper = renderer->sceneObject()->component<EllipticalMeshWarp>())
        warper->setEnabled(false);
}

// The pointer leads into the module's own lists, so it is good only until they are changed.
const MeshWarpModule::ReelWarpParameters* MeshWarpModule::getReelWarpParametersForSymbol(
    const Shared<SlotSymbol>& symbol) const
{
    if (!symbol->reel)
        return nullptr;
    const int reelID = symbol->reel->reelID;
    const int layer = symbol->reel->layer;
    // Layer 0 is looked up by position: reel id 1 reads entry 0, and an id beyond the list gives
    // null. Entries for layer 0 in the layered list are therefore never consulted.
    if (layer == 0)
        return _reelWarpParameters.hasIndex(reelID - 1) ? &_reelWarpParameters[reelID - 1] : nullptr;
    // The first entry that matches both id and layer wins, so a later duplicate has no effect.
    for (const LayeredReelWarpParameters& entry : _layeredReelWarpParameters) {
        if (entry.reelID == reelID && entry.layer == layer)
            return &entry.warpParameters;
    }
    return nullptr;
}

void MeshWarpModule::assignWarpParameters(
    const Ref<EllipticalMeshWarp>& warper, const ReelWarpParameters& warpParams, const Shared<SlotSymbol>& symbol)
{
    warper->a_left = warpParams.a_left;
    warper->b_left = CURVE_HEIGHT;
    warper->xbound_left = -CURVE_SIDE;
    warper->xoffset_left = warpParams.x_offset_left;
    warper->a_right = warpParams.a_right;
    warper->b_right = CURVE_HEIGHT;
    warper->xbound_right = CURVE_SIDE;
    warper->xoffset_right = warpParams.x_offset_right;
    // An explicit center object takes precedence over the swipe area, and only its height is used.
    if (warpParams.y_center) {
        warper->world_y_center = warpParams.y_center->transform()->position().y;
        return;
    }
    // The swipe area's center is added to the reel object's height: a center at 0.5 on a reel at 2
    // gives 2.5. With no reel object or no swipe component, the warper keeps the center it had.
    const Ref<SceneObject> reelObject = symbol->reel ? symbol->reel->getReelSceneObject() : nullptr;
    if (const Ref<SwipeableReel> swipe = reelObject ? reelObject->component<SwipeableReel>() : nullptr)
        warper->world_y_center = swipe->center.y + reelObject->transform()->position().y;
}

} // namespace casino
