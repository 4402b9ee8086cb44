/*
 * Gives renderers their materials and tests whether a camera sees them. The material list stays
 * empty until someone asks for it, and is then filled from the template's fields. Shared access
 * hands the list out as it is, while materials() first replaces entries that belong to others with
 * copies owned by this renderer.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace platform {

namespace {

bool isInView(const Camera& camera, const Bounds& worldBounds)
{
    const Bounds box = transformBounds(camera.worldToView(), worldBounds);
    // The view is measured at the far side of the box, where a perspective view is widest. The
    // test may therefore pass a box just outside the view, but does not drop one for being near.
    const float halfHeight = camera.halfHeightAt(box.max().z);
    const Vec3 corner{halfHeight * camera.aspect(), halfHeight, camera.farClipPlane};
    return box.intersects(Bounds::between((-corner).withZ(camera.nearDistance()), corner));
}

} // namespace

REGISTER_COMPONENT(Renderer, Component);

void Renderer::describe(Description<Renderer>& type)
{
    type.field("materials", &Renderer::m_materials)
        .field("material", &Renderer::m_givenMaterial)
        .field("texture", &Renderer::m_givenTexture)
        .field("shader", &Renderer::m_givenShader)
        .field("color", &Renderer::m_givenColor)
        .field("renderQueue", &Renderer::m_givenRenderQueue)
        .field("sortingOrder", &Renderer::sortingOrder);
}

Shared<Material> Renderer::defaultMaterial() const
{
    return makeShared<Material>();
}

Shared<Material> Renderer::materialFromTemplate() const
{
    // A template material with nothing to override is shared as it is. Any override leads to a
    // copy, so other users of the material keep theirs.
    if (m_givenMaterial && !m_givenTexture && !m_givenShader && !m_givenColor && !m_givenRenderQueue)
        return m_givenMaterial;

    const Shared<Material> material = m_givenMaterial ? m_givenMaterial->copy() : defaultMaterial();
    if (m_givenShader)
        material->setShader(m_givenShader);
    if (m_givenTexture)
        material->setMainTexture(m_givenTexture);
    // The shader is already set, so the property is chosen by the final one. A tint gets half the
    // given colour.
    if (m_givenColor && material->hasProperty("_TintColor"))
        material->setColor("_TintColor", *m_givenColor * 0.5f);
    else if (m_givenColor)
        material->setColor(*m_givenColor);
    if (m_givenRenderQueue)
        material->setRenderQueue(*m_givenRenderQueue);
    return material;
}

const List<Shared<Material>>& Renderer::sharedMaterials()
{
    // This also refills a list that setMaterials() left empty, which keeps front() valid for the
    // callers.
    if (m_materials.empty())
        m_materials.push_back(materialFromTemplate());
    return m_materials;
}

Shared<Material> Renderer::sharedMaterial()
{
    return sharedMaterials().front();
}

const List<Shared<Material>>& Renderer::materials()
{
    sharedMaterials();
    for (Shared<Material>& material : m_materials) {
        // Ownership is told by lifetime, so a second call returns the same copies, while a copy
        // made for another renderer is copied again. Null entries stay null.
        if (material && material->m_owner.lifetime() != lifetime()) {
            material = material->copy();
            material->m_owner = this;
        }
    }
    return m_materials;
}

Shared<Material> Renderer::material()
{
    return materials().front();
}

void Renderer::setMaterials(List<Shared<Material>> materials)
{
    m_materials = std::move(materials);
}

void Renderer::setMaterial(Shared<Material> material)
{
    // An empty slot is enough here: filling the list from the template would build a material only
    // to replace it.
    if (m_materials.empty())
        m_materials.emplace_back();
    m_materials.front() = std::move(material);
}

bool Renderer::isVisible() const
{
    if (!isActiveAndEnabled())
        return false;
    for (const Ref<Camera>& camera : Camera::all()) {
        if (camera->draws(*sceneObject()) && isInView(*camera, bounds()))
            return true;
    }
    return false;
}

DrawStyle Renderer::styleFor(Shared<Material> material) const
{
    return {.toWorld = transform()->localToWorld(), .material = std::move(material), .sortingOrder = sortingOrder};
}

} // namespace platform
