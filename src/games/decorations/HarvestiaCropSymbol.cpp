/*
 * On creation, swaps each mesh's shared material for a private copy with its vertical texture
 * offset at zero; missing meshes or renderers are skipped.
 */
#include "games/decorations/HarvestiaCropSymbol.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(HarvestiaCropSymbol, Component);

void HarvestiaCropSymbol::describe(Description<HarvestiaCropSymbol>& type)
{
    type.field("cropMeshes", &HarvestiaCropSymbol::cropMeshes);
}

void HarvestiaCropSymbol::onCreate()
{
    for (const Ref<SceneObject>& mesh : cropMeshes) {
        const Ref<Renderer> renderer = mesh ? mesh->component<Renderer>() : nullptr;
        if (!renderer)
            continue;
        // The copy must come before the offset is written, or the change would reach every
        // renderer using the shared material.
        const Shared<Material> own = renderer->sharedMaterial()->copy();
        own->mainTextureOffset.y = 0;
        renderer->setMaterial(own);
    }
}

} // namespace casino
