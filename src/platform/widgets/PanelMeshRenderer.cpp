/*
 * Takes the style that the base renderer makes and passes it through the nearest panel, which also
 * applies those above it.
 */
#include "platform/widgets/PanelMeshRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"

namespace platform {

REGISTER_COMPONENT(PanelMeshRenderer, MeshRenderer);

void PanelMeshRenderer::describe(Description<PanelMeshRenderer>& type) {}

DrawStyle PanelMeshRenderer::styleFor(Shared<Material> material) const
{
    DrawStyle style = MeshRenderer::styleFor(std::move(material));
    // Under no panel, the base style stays as it is.
    if (const Ref<Panel> panel = m_panel.find(*this))
        panel->applyTo(style);
    return style;
}

} // namespace platform
