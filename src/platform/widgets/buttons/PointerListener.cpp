/*
 * Registers the pointer handlers under their message names, through which they reach the events,
 * and hands out an object's listener on demand. The object given to of() is used without a test,
 * so it must exist.
 */
#include "platform/widgets/buttons/PointerListener.h"

#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(PointerListener, casino::RuxoCoroutineBehaviour);

void PointerListener::describe(Description<PointerListener>& type)
{
    type.method("OnClick", &PointerListener::OnClick)
        .method("OnPress", &PointerListener::OnPress)
        .method("OnHover", &PointerListener::OnHover)
        .method("OnSelect", &PointerListener::OnSelect)
        .method("OnDrag", &PointerListener::OnDrag);
}

Ref<PointerListener> PointerListener::of(const Ref<SceneObject>& object)
{
    return object->componentOrAdd<PointerListener>();
}

} // namespace platform
