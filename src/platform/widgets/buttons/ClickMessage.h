#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

/// Calls a described method by name when its object is clicked, passing that object.
class ClickMessage : public casino::RuxoCoroutineBehaviour {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

    static void describe(Description<ClickMessage>& type);

    void OnClick();
    void OnPress(bool isPressed);
    void OnHover(bool isOver);
    void send();

    /// Unless set, the nearest object from its own upwards that has the method.
    Ref<SceneObject> target;
    std::string functionName;
    Trigger trigger = Trigger::OnClick;
    bool includeChildren = false;

private:
    void sendOn(Trigger happened);
};

ENUM_NAMES(ClickMessage::Trigger, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease);

} // namespace platform
