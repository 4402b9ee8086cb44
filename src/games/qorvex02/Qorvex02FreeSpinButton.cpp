#include "games/qorvex02/Qorvex02FreeSpinButton.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Qorvex02FreeSpinButton, PickGameButton);

void Qorvex02FreeSpinButton::describe(Description<Qorvex02FreeSpinButton>& type)
{
    type.field("majorSymbolRenderers", &Qorvex02FreeSpinButton::majorSymbolRenderers);
}

void Qorvex02FreeSpinButton::greyOutMajorSymbols()
{
    const Shader* grey = Shader::find(GREY_SHADER);
    for (const Ref<MeshRenderer>& renderer : majorSymbolRenderers) {
        // Each card's own copy, so that the cards that share the pictures keep their colours.
        if (renderer)
            renderer->material()->setShader(grey);
    }
}

} // namespace casino
