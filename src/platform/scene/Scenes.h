#pragma once

#include "platform/base/Event.h"
#include "platform/scene/SceneObject.h"

/// The named scenes, and searches through whatever is loaded. A scene is the template "scenes/<name>", whose
/// children become root objects.
namespace platform::Scenes {

/// At the end of the frame, destroys every object that is not kept and loads the scene.
void load(std::string name);

/// Loads the scene at once, beside what is there, without changing currentName().
void add(const std::string& name);

bool isLoading();
const std::string& currentName();

/// Fires with the name, after the new scene's onCreate() and onEnable() callbacks.
Event<const std::string&>& loaded();

/// Spares the object's root from scene loads.
void keepAcrossLoads(const Ref<SceneObject>& object);

List<Ref<SceneObject>> roots();

/// The first active object of that name at any depth; the name may go on as a path, as in "Panel/Button".
Ref<SceneObject> find(std::string_view path);
List<Ref<SceneObject>> findWithTag(std::string_view tag);

/// Active or not; templates do not count.
int objectCount();

template <typename T>
List<Ref<T>> findComponents(Include include = Include::Active)
{
    List<Ref<T>> found;
    for (const Ref<SceneObject>& root : roots()) {
        if (root->isActive() || include == Include::Inactive)
            found.append(root->componentsInChildren<T>(include));
    }
    return found;
}

template <typename T>
Ref<T> findComponent(Include include = Include::Active)
{
    const List<Ref<T>> found = findComponents<T>(include);
    return found.empty() ? nullptr : found.front();
}

} // namespace platform::Scenes
