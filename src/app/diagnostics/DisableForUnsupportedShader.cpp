/*
 * The decision is made once, at the start: a weak device or one missing shader switches off the
 * listed objects.
 */
#include "app/diagnostics/DisableForUnsupportedShader.h"

#include "platform/render/Shader.h"
#include "platform/templates/Description.h"
#include "ui/MobileUIUtil.h"

namespace casino {

REGISTER_COMPONENT(DisableForUnsupportedShader, Component);

void DisableForUnsupportedShader::describe(Description<DisableForUnsupportedShader>& type)
{
    type.field("requiredShaderNames", &DisableForUnsupportedShader::requiredShaderNames)
        .field("objectsToDisable", &DisableForUnsupportedShader::objectsToDisable);
}

void DisableForUnsupportedShader::onStart()
{
    // Without a list of names nothing is switched off, even on a weak device. This test also lets
    // shouldDisable read the optional list without a check.
    if (requiredShaderNames && !objectsToDisable.empty() && shouldDisable()) {
        for (const Ref<SceneObject>& object : objectsToDisable) {
            if (object)
                object->setActive(false);
        }
    }
    // Only this component is destroyed, not its object, and this happens whatever was decided.
    destroy(Ref<Component>(this));
}

bool DisableForUnsupportedShader::shouldDisable() const
{
    if (MobileUIUtil::isCrappyDevice())
        return true;
    for (const std::string& name : *requiredShaderNames) {
        // Empty names are skipped, and the first missing shader settles the matter.
        if (!name.empty() && !Shader::find(name)) {
            logWarning("DisableForUnsupportedShader disabled some things. " + sceneObject()->name());
            return true;
        }
    }
    return false;
}

} // namespace casino
