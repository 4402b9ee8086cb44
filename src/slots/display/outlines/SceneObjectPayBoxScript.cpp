#include "slots/display/outlines/SceneObjectPayBoxScript.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SceneObjectPayBoxScript, OutcomeDisplayScript);

void SceneObjectPayBoxScript::init(const Ref<SceneObject>& targetObj)
{
    addBox(targetObj->transform()->position(), targetObj->transform()->localScale().xy() / 2);
    combineMeshes();
    setColor(Color::red());
    setAlpha(0);
}

} // namespace casino
