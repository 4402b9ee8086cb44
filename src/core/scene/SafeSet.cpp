#include "core/scene/SafeSet.h"

#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

namespace casino {

bool SafeSet::labelText(const Ref<Label>& label, const std::string& text, bool shouldLog)
{
    if (!label)
        return logError(nullLabelMessage, shouldLog);
    label->setText(text);
    return true;
}

bool SafeSet::labelText(const Ref<RichText>& label, const std::string& text, bool shouldLog)
{
    if (!label)
        return logError(nullLabelMessage, shouldLog);
    label->setText(text);
    return true;
}

bool SafeSet::labelColor(const Ref<RichText>& label, Color color, bool shouldLog)
{
    if (!label)
        return logError("SafeSet -- trying to set null color", shouldLog);
    label->setColor(color);
    return true;
}

bool SafeSet::sceneObjectActive(const Ref<SceneObject>& sceneObject, bool isActive, bool shouldLog)
{
    if (!sceneObject)
        return logError("SafeSet -- trying to SetActive on null SceneObject", shouldLog);
    sceneObject->setActive(isActive);
    return true;
}

bool SafeSet::componentSceneObjectActive(const Ref<Component>& component, bool isActive, bool shouldLog)
{
    if (!component)
        return logError("SafeSet -- trying to SetActive on null Component", shouldLog);
    component->sceneObject()->setActive(isActive);
    return true;
}

void SafeSet::sceneObjectListActive(const List<Ref<SceneObject>>& sceneObjectList, bool active)
{
    for (const Ref<SceneObject>& item : sceneObjectList)
        sceneObjectActive(item, active, false);
}

bool SafeSet::logError(const char* message, bool shouldLog)
{
    if (shouldLog)
        platform::logError(message);
    return false;
}

} // namespace casino
