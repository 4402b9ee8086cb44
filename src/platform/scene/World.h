#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Transform.h"

#include <optional>

namespace platform {

/// The engine's side of the scene: it owns every object, gives components their callbacks and carries out destruction.
/// The game uses Scenes, SceneObject and Component instead.
class World {
public:
    World();
    ~World();

    /// A Fault if no engine is running.
    static World& current();

    /// An inactive root, to be filled before anything in it hears of its creation.
    Ref<SceneObject> createDormant(std::string name);
    Ref<SceneObject> createTemplateRoot(std::string name);

    void addRoot(const Ref<Transform>& root) { m_roots.push_back(root); }
    void removeRoot(const Ref<Transform>& root) { m_roots.remove(root); }
    List<Ref<SceneObject>> sceneRoots() const;

    void addLive(Component& component);
    void removeLive(Component& component);

    void update();
    void lateUpdate();
    void endFrame();
    void announcePause(bool paused);
    void announceQuit();

    void destroyLater(Ref<Counted> target, float delay);
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    void destroyEverything();

    void requestScene(std::string name) { m_requestedScene = std::move(name); }
    void addScene(const std::string& name);
    void keepAcrossLoads(SceneObject& object);
    bool isLoadingScene() const { return m_requestedScene.has_value(); }
    const std::string& sceneName() const { return m_sceneName; }

    Scheduler scheduler;
    Event<const std::string&> sceneLoaded;

private:
    struct Doomed {
        Ref<Counted> target;
        float time;
    };

    /// The live components whose class has its own callback for one of the frame's passes, in the order it calls them.
    struct Pass {
        void (Component::*callback)();
        int Component::* slot;
        std::vector<Component*> members;
        bool changed = false;

        void join(Component& component);
        void leave(Component& component);
        void tidy();
    };

    void startPending();
    void runPass(Pass& pass);
    List<Ref<Component>> createdComponents() const;
    void destroyDue();
    void loadRequestedScene();
    static void markDying(SceneObject& object, List<Shared<SceneObject>>& dying);
    void bury(const Shared<Component>& component);

    List<Ref<Transform>> m_roots;

    // A component clears its slots when it is disabled, which always comes before its destruction.
    Pass m_updates{&Component::update, &Component::m_updateSlot};
    Pass m_lateUpdates{&Component::lateUpdate, &Component::m_lateUpdateSlot};
    List<Ref<Component>> m_unstarted;

    List<Doomed> m_doomed;

    // Whatever was destroyed stays in memory to the end of the frame, since its own code may still be on the stack.
    List<Shared<Counted>> m_graveyard;

    std::string m_sceneName;
    std::optional<std::string> m_requestedScene;
};

} // namespace platform
