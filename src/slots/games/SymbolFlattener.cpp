/*
 * Collects the visible meshes below an art object, orders them by depth and bakes them into one
 * mesh on a target renderer. The constructor does the collecting and sorting, and mergeInto only
 * reads the resulting list, so one flattener can fill several targets. Callers ask canFlatten
 * first, because the constructor does not check for widgets or rich text itself.
 */
#include "slots/games/SymbolFlattener.h"

#include "core/scene/CommonMaterial.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"
#include "ui/effects/UVManipulator.h"

#include <algorithm>

namespace casino {

bool SymbolFlattener::canFlatten(const Ref<SceneObject>& art)
{
    return !art->componentInChildren<Widget>(Include::Inactive)
        && !art->componentInChildren<RichText>(Include::Inactive);
}

SymbolFlattener::SymbolFlattener(const Ref<SceneObject>& art)
{
    // The manipulators are updated before any renderer is read, so that what they change is
    // already in place when the parts are taken.
    for (const Ref<UVManipulator>& manipulator : art->componentsInChildren<UVManipulator>())
        manipulator->update();

    for (const Ref<MeshRenderer>& renderer : art->componentsInChildren<MeshRenderer>()) {
        // A skinned mesh is a mesh renderer too; without this test it could be added here and
        // again in the loop below.
        if (!renderer.is<SkinnedMesh>())
            addPart(renderer);
    }
    for (const Ref<SkinnedMesh>& renderer : art->componentsInChildren<SkinnedMesh>())
        addPart(renderer);

    // Larger z comes first: centres at 2, 5 and 2 become 5, 2, 2. The sort is stable, so parts at
    // equal depth keep the order of collection, plain meshes before skinned ones.
    std::ranges::stable_sort(parts, std::greater(), [](const auto& part) { return part.bounds.center.z; });
}

void SymbolFlattener::addPart(const Ref<MeshRenderer>& renderer)
{
    const Shared<Material> material = renderer->sharedMaterial();
    // Alpha is read only from a material that supports it; any other material counts as visible.
    const bool isClear =
        CommonMaterial::canAlphaMaterial(material) && CommonMaterial::getAlphaOnMaterial(material) <= 0;
    if (!isClear && renderer->sharedMesh())
        parts.push_back({renderer->bounds(), renderer->transform(), renderer->sharedMesh(), material});
}

void SymbolFlattener::mergeInto(const Ref<MeshRenderer>& target, const std::string& meshName) const
{
    List<Shared<Material>> materials;
    List<List<MeshPart>> runs;
    for (const MeshRenderedObjectInfo& part : parts) {
        // Only neighbours in depth order share a run. Materials A, A, B, A give three runs, A, B,
        // A, because joining the last A to the first two would draw it out of order.
        if (materials.empty() || materials.back() != part.sharedMaterial) {
            materials.push_back(part.sharedMaterial);
            runs.emplace_back();
        }
        // The matrix is read now, while the depth order dates from the constructor, so the art
        // must stay alive and unmoved in between.
        runs.back().push_back({.mesh = part.mesh, .transform = part.objectTransform->localToWorld()});
    }

    List<MeshPart> subMeshes;
    for (const List<MeshPart>& run : runs) {
        subMeshes.push_back({.mesh = makeShared<Mesh>()});
        subMeshes.back().mesh->combine(run);
    }

    const Shared<Mesh> mesh = makeShared<Mesh>();
    // Passing false keeps each run as its own sub-mesh, so that sub-mesh i is drawn with
    // materials[i].
    mesh->combine(subMeshes, false);
    mesh->name = meshName;
    target->setMesh(mesh);
    target->setMaterials(materials);
}

} // namespace casino
