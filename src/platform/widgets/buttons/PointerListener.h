#pragma once

#include "platform/base/Event.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

/// Passes its object's pointer messages on to delegates, each with that object first.
class PointerListener : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<PointerListener>& type);

    /// The object's listener, which is added if it has none.
    static Ref<PointerListener> of(const Ref<SceneObject>& object);

    Event<Ref<SceneObject>> onClick;
    Event<Ref<SceneObject>, bool> onPress;
    Event<Ref<SceneObject>, bool> onHover;
    Event<Ref<SceneObject>, bool> onSelect;
    Event<Ref<SceneObject>, Vec2> onDrag;

private:
    void OnClick() { onClick(sceneObject()); }
    void OnPress(bool isPressed) { onPress(sceneObject(), isPressed); }
    void OnHover(bool isOver) { onHover(sceneObject(), isOver); }
    void OnSelect(bool isSelected) { onSelect(sceneObject(), isSelected); }
    void OnDrag(Vec2 delta) { onDrag(sceneObject(), delta); }
};

} // namespace platform
