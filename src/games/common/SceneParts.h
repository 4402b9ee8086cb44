#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>

namespace casino {

/// Shows or hides an object that a template may leave out.
inline void setActive(const Ref<SceneObject>& object, bool active)
{
    if (object)
        object->setActive(active);
}

/// The same for the object that carries a part, such as an animator or a label.
template <std::derived_from<platform::Component> T>
void setActive(const Ref<T>& part, bool active)
{
    if (part)
        part->sceneObject()->setActive(active);
}

/// The object that carries a part, or none when the template left the part out.
template <std::derived_from<platform::Component> T>
Ref<SceneObject> objectOf(const Ref<T>& part)
{
    return part ? part->sceneObject() : nullptr;
}

/// The first part of that type on an object or under it, hidden ones too; none without the object.
template <std::derived_from<platform::Component> T>
Ref<T> partOf(const Ref<SceneObject>& object)
{
    return object ? object->componentInChildren<T>(Include::Inactive) : nullptr;
}

/// Plays a state on an animator that a template may leave out.
template <class Animator>
    requires requires(Animator& animator, const std::string& state) { animator.play(state); }
void play(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

/// The object at `index`, or none when the list is shorter: a template may list fewer than the game counts on.
template <class T>
Ref<T> at(const List<Ref<T>>& list, int index)
{
    return list.hasIndex(index) ? list[index] : nullptr;
}

/// A stage's entry of a table that has one for each stage; later stages take the last.
template <typename T, size_t N>
T byStage(const T (&table)[N], int stage)
{
    return table[std::clamp<int>(stage, 0, N - 1)];
}

} // namespace casino
