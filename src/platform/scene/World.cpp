/*
 * Drives the scene through its frame: update() runs the update callbacks, delayed calls and
 * routines, lateUpdate() runs the late callbacks, carries out due destruction and loads a
 * requested scene, and endFrame() finishes the waiting routines and frees what was destroyed.
 * Components enter and leave the passes through addLive() and removeLive(). Destruction marks a
 * whole tree, lets its components react, then takes it apart and parks the remains in the
 * graveyard. Since callbacks can change almost any list here, the loops work on copies, on
 * swapped-out lists or by index.
 */
#include "platform/scene/World.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/scene/Copier.h"
#include "platform/templates/ComponentType.h"
#include "platform/templates/Templates.h"

#include <algorithm>

namespace platform {

static World* currentWorld = nullptr;

World::World()
{
    currentWorld = this;
}

World::~World()
{
    currentWorld = nullptr;
}

World& World::current()
{
    if (!currentWorld)
        throw Fault("The scene needs a running engine");
    return *currentWorld;
}

Ref<SceneObject> World::createDormant(std::string name)
{
    // The count that the object starts with is the scene's. destroyNow() gives it up.
    const Ref<SceneObject> object = new SceneObject(std::move(name));
    addRoot(object->transform());
    return object;
}

Ref<SceneObject> World::createTemplateRoot(std::string name)
{
    const Ref<SceneObject> object = createDormant(std::move(name));
    // The mark hides the root from sceneRoots(), and with it from scene loads and from the pause
    // and quit announcements.
    object->m_isTemplateRoot = true;
    return object;
}

List<Ref<SceneObject>> World::sceneRoots() const
{
    List<Ref<SceneObject>> roots;
    for (const Ref<Transform>& root : m_roots) {
        if (!root->sceneObject()->m_isTemplateRoot)
            roots.push_back(root->sceneObject());
    }
    return roots;
}

void World::addLive(Component& component)
{
    // A class that is not registered may have callbacks of its own, so it is given every pass.
    const ComponentType* type = component.componentType();
    if (!type || type->updates())
        m_updates.join(component);
    if (!type || type->lateUpdates())
        m_lateUpdates.join(component);
    // A component that has started and is enabled again gets no second onStart.
    if (!component.m_started)
        m_unstarted.push_back(&component);
}

void World::removeLive(Component& component)
{
    m_updates.leave(component);
    m_lateUpdates.leave(component);
}

void World::Pass::join(Component& component)
{
    component.*slot = static_cast<int>(members.size());
    members.push_back(&component);
    changed = true;
}

void World::Pass::leave(Component& component)
{
    if (const int place = std::exchange(component.*slot, -1); place >= 0) {
        // The place is emptied, not erased, so a pass that is running keeps its indices. tidy()
        // closes the gap before the next run.
        members[place] = nullptr;
        changed = true;
    }
}

void World::Pass::tidy()
{
    if (!std::exchange(changed, false))
        return;
    std::erase(members, nullptr);
    const auto order = [](const Component* component) { return component->updateOrder(); };
    // Stable, so that components of equal order keep the order they joined in: orders 0, 10, 0
    // become first, third, second.
    if (!std::ranges::is_sorted(members, {}, order))
        std::ranges::stable_sort(members, {}, order);
    // Erasing and sorting move members, and leave() finds them by slot, so the slots have to be
    // numbered again.
    for (size_t place = 0; place < members.size(); ++place)
        members[place]->*slot = static_cast<int>(place);
}

void World::update()
{
    runPass(m_updates);
    scheduler.runDueCalls();
    scheduler.stepRoutines();
}

void World::lateUpdate()
{
    runPass(m_lateUpdates);
    destroyDue();
    loadRequestedScene();
}

void World::endFrame()
{
    scheduler.stepEndOfFrameRoutines();
    destroyDue();
    // The member is empty before the old list dies, so a destructor that buries something adds to
    // a fresh list.
    std::exchange(m_graveyard, {});
}

void World::startPending()
{
    // An onStart may enable further components, so this repeats until none is left and all of them
    // have started before the pass.
    while (!m_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
            // One that was disabled meanwhile is dropped without being marked as started, and
            // addLive() queues it again later. The mark also covers a component that was queued
            // twice.
            if (component && component->m_live && !std::exchange(component->m_started, true))
                component->runCallback(&Component::onStart);
        }
    }
}

void World::runPass(Pass& pass)
{
    // Starting comes before tidying, so that what onStart enables is sorted in and takes part in
    // this pass.
    startPending();
    pass.tidy();

    // What is enabled during the pass waits for the next one.
    const size_t count = pass.members.size();
    for (size_t place = 0; place < count; ++place) {
        if (Component* component = pass.members[place])
            component->runCallback(pass.callback);
    }
}

List<Ref<Component>> World::createdComponents() const
{
    List<Ref<Component>> created;
    for (const Ref<SceneObject>& root : sceneRoots()) {
        if (root->isActive())
            created.append(root->componentsInChildren<Component>());
    }
    return created;
}

void World::announcePause(bool paused)
{
    for (const Ref<Component>& component : createdComponents()) {
        if (component)
            guarded("onPause", [&] { component->onPause(paused); });
    }
}

void World::announceQuit()
{
    for (const Ref<Component>& component : createdComponents()) {
        if (component)
            component->runCallback(&Component::onQuit);
    }
}

void World::destroyLater(Ref<Counted> target, float delay)
{
    // Even with no delay the target lives on until the next destroyDue(), in lateUpdate() or
    // endFrame().
    m_doomed.push_back({std::move(target), Time::gameTime() + delay});
}

void World::destroyDue()
{
    // Callbacks may doom more, so the list is walked by index.
    for (int i = 0; i < m_doomed.count(); ++i) {
        if (m_doomed[i].time > Time::gameTime())
            continue;
        // Taken out of the list before any callback runs, since a callback may add to the list and
        // move its storage. The emptied entry is erased after the walk.
        const Ref<Counted> target = std::exchange(m_doomed[i].target, nullptr);
        if (const Ref<SceneObject> object = target.as<SceneObject>())
            destroyNow(*object);
        else if (const Ref<Component> component = target.as<Component>())
            destroyNow(*component);
    }
    std::erase_if(m_doomed, [](const Doomed& doomed) { return !doomed.target; });
}

void World::markDying(SceneObject& object, List<Shared<SceneObject>>& dying)
{
    // An object already marked is passed over with its subtree, so a callback that destroys the
    // same tree again finds nothing to do.
    if (std::exchange(object.m_dying, true))
        return;
    dying.push_back(&object);
    for (const Ref<Transform>& child : object.m_transform->m_children)
        markDying(*child->sceneObject(), dying);
}

void World::destroyNow(SceneObject& root)
{
    List<Shared<SceneObject>> dying;
    markDying(root, dying);

    // The whole tree hears of its end while all of it can still be used.
    List<Shared<Component>> components;
    for (const Shared<SceneObject>& object : dying) {
        for (const Shared<Component>& component : object->m_components) {
            if (!std::exchange(component->m_dying, true))
                components.push_back(component);
        }
    }
    // All components leave the passes before the first onDestroy is heard.
    for (const Shared<Component>& component : components)
        component->refreshLive();
    for (const Shared<Component>& component : components) {
        if (component->m_created)
            component->runCallback(&Component::onDestroy);
    }

    // markDying() lists parents before their children, so walking backwards takes children first:
    // root, a, a1, b goes as b, a1, a, root.
    for (int i = dying.count() - 1; i >= 0; --i) {
        SceneObject& object = *dying[i];

        // Any child that is left was put here by one of those callbacks, or is in the middle of its own destruction.
        for (const Ref<Transform>& child : object.m_transform->children()) {
            if (child)
                destroyNow(*child->sceneObject());
        }
        Transform& transform = *object.m_transform;
        if (transform.m_parent)
            transform.m_parent->m_children.remove(object.m_transform);
        else
            removeRoot(object.m_transform);

        object.m_active = false;
        object.markDestroyed();
        for (const Shared<Component>& component : std::exchange(object.m_components, {}))
            bury(component);
        // Takes over the scene's own count on the object instead of adding one, so emptying the
        // graveyard gives that count up.
        m_graveyard.push_back(detail::adopt<Counted>(&object, &object));
    }
}

void World::destroyNow(Component& component)
{
    if (dynamic_cast<Transform*>(&component))
        return logError("A transform cannot be destroyed apart from its object: " + component.m_object->path());
    if (std::exchange(component.m_dying, true))
        return;

    // Holds the component through its callback and its removal from the object, until bury() has
    // stored it.
    const Shared<Component> pinned = &component;
    component.refreshLive();
    if (component.m_created)
        component.runCallback(&Component::onDestroy);
    if (component.m_object)
        component.m_object->m_components.remove(pinned);
    bury(pinned);
}

void World::bury(const Shared<Component>& component)
{
    component->markDestroyed();
    component->runCallback(&Component::releaseOwned);
    m_graveyard.push_back(component);
}

void World::destroyEverything()
{
    // The scene goes before the templates, and within it the lasting objects last, since the others lean on them.
    for (const Ref<SceneObject>& root : sceneRoots()) {
        if (root && !root->m_keptAcrossLoads)
            destroyNow(*root);
    }
    // Callbacks may add roots while others go, so this runs until the list is empty rather than
    // over a copy.
    while (!m_roots.empty())
        destroyNow(*m_roots.back()->sceneObject());
    // Cleared only now, so that whatever the last callbacks queued goes too.
    scheduler.clear();
    m_doomed.clear();
    std::exchange(m_graveyard, {});
}

void World::keepAcrossLoads(SceneObject& object)
{
    // Scene loads look at the mark on roots alone, so it goes on the root and spares the whole
    // tree.
    object.transform()->root()->sceneObject()->m_keptAcrossLoads = true;
}

void World::addScene(const std::string& name)
{
    const Ref<SceneObject> scene = Templates::load("scenes/" + name);
    if (!scene)
        return logError("The scene \"" + name + "\" could not be loaded");

    // Every root exists, and can be found, before any of them is created.
    const Ref<SceneObject> holder = Copier().copyDormant(*scene);
    List<Shared<Component>> affected;
    for (const Ref<Transform>& root : holder->transform()->children()) {
        // link() rather than setParent(): the local values stay as they are and no component hears
        // of a parent change.
        root->link(nullptr);
        root->sceneObject()->propagateActive(affected);
    }
    destroyNow(*holder);
    // Two loops, so that every component here has had its chance to be created before the first of
    // them goes live.
    for (const Shared<Component>& component : affected)
        component->createIfDue();
    for (const Shared<Component>& component : affected)
        component->refreshLive();
}

void World::loadRequestedScene()
{
    if (!m_requestedScene)
        return;
    // The request is cleared first, so one made by a callback during this load is kept for the
    // next lateUpdate().
    const std::string name = *std::exchange(m_requestedScene, std::nullopt);
    for (const Ref<SceneObject>& root : sceneRoots()) {
        // The roots were listed beforehand. An onDestroy may since have destroyed one or moved it
        // below another object, and then it is no longer a root to remove.
        if (root && !root->m_keptAcrossLoads && !root->parent())
            destroyNow(*root);
    }
    // Set before the scene is added, so that its components already see the new name when they are
    // created.
    m_sceneName = name;
    Time::markSceneLoad();
    addScene(name);
    guarded("a listener to scene loads", [&] { sceneLoaded(name); });
}

} // namespace platform
