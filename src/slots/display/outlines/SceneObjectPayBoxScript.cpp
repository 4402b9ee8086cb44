#include "slots/display/outlines/SceneObjectPayBoxScript.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SceneObjectPayBoxScript, OutcomeDisplayScript);

void SceneObjectPayBoxScript::init(const Ref<SceneObject>& targetObj)
{
    target = targetObj;
    firstLocalScale = targetObj->transform()->localScale();
    firstWorldScale = targetObj->transform()->worldScale();
    drawAroundTarget();
    setColor(Color::red());
    setAlpha(0);
}

void SceneObjectPayBoxScript::lateUpdate()
{
    OutcomeDisplayScript::lateUpdate();
    if (!target)
        return;
    const Ref<Transform> placed = target->transform();
    if (placed->position() != drawnAt || placed->worldScale() != drawnWorldScale)
        drawAroundTarget();
}

void SceneObjectPayBoxScript::drawAroundTarget()
{
    const Ref<Transform> placed = target->transform();
    drawnAt = placed->position();
    drawnWorldScale = placed->worldScale();
    // The box keeps the size that the object's scale gave it at first, grown or shrunk as much as the object has
    // been since: the world scale tells both what holds the object and its own scale, so the local one is not read.
    const auto growth = [](float now, float first) { return first != 0 ? now / first : 1.0f; };
    const Vec2 grown{growth(drawnWorldScale.x, firstWorldScale.x), growth(drawnWorldScale.y, firstWorldScale.y)};
    for (List<MeshPart>& parts : combineInstances)
        parts.clear();
    addBox(drawnAt, firstLocalScale.xy() / 2 * grown);
    combineMeshes();
}

} // namespace casino
