/*
 * Offers scene loading and scene-wide searches as free functions. Loading and the list of roots
 * are passed on to the current World. The searches build a fresh list of objects from those roots
 * on each call, so they cost a walk of the tree.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/World.h"

namespace platform::Scenes {

static List<Ref<SceneObject>> objects(Include include)
{
    List<Ref<SceneObject>> all;
    // The constructor gives each object a transform, so a search for transforms reaches all
    // objects below the roots.
    for (const Ref<Transform>& transform : findComponents<Transform>(include))
        all.push_back(transform->sceneObject());
    return all;
}

void load(std::string name)
{
    World::current().requestScene(std::move(name));
}

void add(const std::string& name)
{
    World::current().addScene(name);
}

bool isLoading()
{
    return World::current().isLoadingScene();
}

const std::string& currentName()
{
    return World::current().sceneName();
}

Event<const std::string&>& loaded()
{
    return World::current().sceneLoaded;
}

void keepAcrossLoads(const Ref<SceneObject>& object)
{
    World::current().keepAcrossLoads(*object);
}

List<Ref<SceneObject>> roots()
{
    return World::current().sceneRoots();
}

Ref<SceneObject> find(std::string_view path)
{
    const size_t slash = path.find('/');
    for (const Ref<SceneObject>& object : objects(Include::Active)) {
        // For "Panel/Button" each active "Panel" is tried in turn until one has a matching
        // "Button" below it.
        if (object->name() != path.substr(0, slash))
            continue;
        const Ref<SceneObject> found = slash == path.npos ? object : object->find(path.substr(slash + 1));
        // SceneObject::find also returns inactive objects, so the end of the path is checked
        // again.
        if (found && found->isActive())
            return found;
    }
    return nullptr;
}

List<Ref<SceneObject>> findWithTag(std::string_view tag)
{
    List<Ref<SceneObject>> tagged = objects(Include::Active);
    std::erase_if(tagged, [&](const Ref<SceneObject>& object) { return object->tag() != tag; });
    return tagged;
}

int objectCount()
{
    // Inactive is the wider choice here: it counts active objects too.
    return objects(Include::Inactive).count();
}

} // namespace platform::Scenes
