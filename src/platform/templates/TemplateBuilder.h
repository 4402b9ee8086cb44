#pragma once

#include "platform/templates/Blueprint.h"

#include <deque>

namespace platform {

/// Turns one template's blueprint into objects, and then reads their fields. Mistakes are Faults.
class TemplateBuilder : public Counted {
public:
    /// The template at that path from the cache, or newly built; empty if there is none.
    static Ref<SceneObject> load(const std::string& path);
    static Ref<SceneObject> build(const std::string& path, Shared<const DataNode> document);
    static void unload(const std::string& pathPrefix);
    /// The templates written inside the loaded one at that path, which its components keep to copy at run time.
    static List<Ref<SceneObject>> heldBy(const std::string& path);

    /// Builds what a reference field describes in place of a path.
    List<Ref<SceneObject>> createInPlace(const std::string& name, const Passage& passage, Ref<SceneObject> parent);

    /// The component that was written under that key, such as "Sprite#glow".
    Ref<Component> componentByKey(const Ref<SceneObject>& object, const std::string& key) const;

private:
    struct PendingField {
        Ref<Component> component;
        std::string name;
        Passage passage;
    };

    void construct(const Blueprint& blueprint, const Ref<SceneObject>& object);
    void readFields();
    void readField(const PendingField& pending);

    // Fields that may make objects go first, so that the others' paths can lead to those too.
    std::deque<PendingField> m_makingFields;
    std::deque<PendingField> m_plainFields;

    List<std::pair<std::string, Ref<Component>>> m_keyedComponents;
    List<Ref<SceneObject>> m_roots;
};

} // namespace platform
