#pragma once

#include "platform/scene/Component.h"

#include <unordered_map>

namespace platform {

/// Makes one copy of a tree of objects, and knows what was copied to what.
class Copier {
public:
    /// The copy is an inactive root whose components have had no callback.
    Ref<SceneObject> copyDormant(SceneObject& original);

    /// Puts a dormant copy in its place and wakes it.
    static void release(SceneObject& copy, const Ref<Transform>& parent);

    /// Null for what was not copied.
    Counted* copyOf(const Handle& original) const;

private:
    Ref<SceneObject> copyTree(SceneObject& original, const Ref<Transform>& parent);
    void copyComponent(Component& original, SceneObject& owner);

    std::unordered_map<const Lifetime*, Counted*> m_copies;
    List<std::pair<Component*, Component*>> m_components;
};

} // namespace platform
