/*
 * Checks the life of scene objects and components: their callbacks, handles, searches, scene
 * loads, named calls, transforms and saved settings. Probe and Tracer append to one shared journal
 * as the frame's passes reach them, and tests compare that text to prove both which callbacks ran
 * and in what order. The journal outlives a test, so those that read it clear it first and often
 * empty it with std::exchange between frames. Destruction by destroy() takes effect during the
 * next frame, while destroyNow() acts at once.
 */
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "tests/support/SceneTest.h"

#include <filesystem>

namespace casino {
namespace {

std::string journal;
// Counts constructed probes rather than those in a scene, so it also includes probes in templates
// and destroyed ones that something still holds.
int probesInMemory = 0;

class Probe : public Component {
public:
    Probe() { ++probesInMemory; }
    ~Probe() override { --probesInMemory; }

    static void describe(Description<Probe>& type)
    {
        // These names are what scene data, sendMessage and callRepeating look up; a method left
        // out here cannot be found by name.
        type.field("other", &Probe::other).method("add", &Probe::add).method("tick", &Probe::tick);
    }

    void add(int amount) { total += amount; }
    void tick() { ++total; }

    // Has no end of its own, so it runs until something stops it.
    Routine tickForEver()
    {
        while (true) {
            tick();
            co_yield nextFrame;
        }
    }

    Ref<Probe> other;
    Delegate<void()> onUpdate;
    int total = 0;

private:
    void onCreate() override { journal += "create "; }
    void onEnable() override { journal += "enable "; }
    void onStart() override { journal += "start "; }
    void lateUpdate() override { journal += "late "; }
    void onDisable() override { journal += "disable "; }
    void onDestroy() override { journal += "destroy "; }

    void update() override
    {
        journal += "update ";
        if (onUpdate)
            onUpdate();
    }
};

REGISTER_COMPONENT(Probe, Component);

/// A probe whose class puts another base first, so that its component part does not start the object.
class Listener {
public:
    virtual ~Listener() = default;
    int heard = 0;
};

class ListeningProbe : public Listener, public Probe {};

/// Writes its name when one of the frame's callbacks reaches it, and can switch another component off or on as it does.
class Tracer : public Component {
public:
    std::string name;
    Ref<Component> switches;

protected:
    void trace(std::string_view pass)
    {
        // The entry is written before the switch, so a component's own line appears even in the
        // frame where it turns another off. The switch flips on each call, which is why tests
        // clear it once it has done its work.
        journal += name + "." + std::string(pass) + " ";
        if (switches)
            switches->setEnabled(!switches->isEnabled());
    }
};

REGISTER_COMPONENT(Tracer, Component);

class Updater : public Tracer {
public:
    void update() override { trace("update"); }
};

class EarlyUpdater : public Updater {
protected:
    // A lower order runs earlier: this goes ahead of an Updater that was spawned before it.
    int updateOrder() const override { return -5; }
};

class LateUpdater : public Tracer {
    void lateUpdate() override { trace("late"); }
};

/// Not registered, so the world cannot know from its class that it takes no update of its own.
class HiddenUpdater : public Tracer {
    void update() override { trace("update"); }
};

REGISTER_COMPONENT(Updater, Tracer);
REGISTER_COMPONENT(EarlyUpdater, Updater);
REGISTER_COMPONENT(LateUpdater, Tracer);

// The name is set only after addComponent returns, so a callback run inside that call would still
// see it empty.
template <typename T>
Ref<T> spawnTracer(std::string name)
{
    const Ref<T> tracer = SceneObject::create()->addComponent<T>();
    tracer->name = std::move(name);
    return tracer;
}

// Whether an override is public, protected, private or inherited, it is seen; only the base's empty one is not.
static_assert(Component::hasOwnUpdate<Updater> && Component::hasOwnUpdate<EarlyUpdater>);
static_assert(Component::hasOwnUpdate<Probe> && Component::hasOwnLateUpdate<Probe>);
static_assert(!Component::hasOwnUpdate<LateUpdater> && Component::hasOwnLateUpdate<LateUpdater>);
// Tracer inherits only the base's empty callbacks, so neither pass needs to hold it.
static_assert(!Component::hasOwnUpdate<Tracer> && !Component::hasOwnLateUpdate<Tracer>);

using SceneObjectTest = SceneTest;

TEST_F(SceneObjectTest, CallbacksFollowTheInheritedActiveFlag)
{
    journal.clear();
    const auto parent = SceneObject::create();
    parent->setActive(false);
    const auto probe = SceneObject::create("Child", parent->transform())->addComponent<Probe>();
    frames();
    // Under an inactive parent not even onCreate runs; it waits until the parent is switched on.
    EXPECT_EQ(journal, "");

    parent->setActive(true);
    frames();
    EXPECT_EQ(std::exchange(journal, ""), "create enable start update late ");

    destroy(parent);
    // The handle stays valid until the frame is over: the child still gets its update and late
    // update, and only then is disabled and destroyed with its parent.
    EXPECT_TRUE(probe);
    frames();
    EXPECT_EQ(journal, "update late disable destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(SceneObjectTest, AFaultIsLoggedAndTheFrameGoesOn)
{
    expectError("Used an empty handle to Probe");
    expectError("Index 3 is out of range");
    const auto first = spawn<Probe>();
    // The handle other was never set, so using it throws a Fault in each of the two frames.
    first->onUpdate = [first] { first->other->tick(); };
    spawn<Probe>()->onUpdate = [] { List<int>()[3]; };
    const auto last = spawn<Probe>();
    last->onUpdate = {last, &Probe::tick};
    frames(2);
    // One tick per frame, so neither fault before it in the pass cost this probe its update.
    EXPECT_EQ(last->total, 2);
}

TEST_F(SceneObjectTest, OnlyAHeldCallbackReachesADestroyedTarget)
{
    const auto probe = spawn<Probe>();
    const Delegate<void(int)> plain{probe, &Probe::add};
    const Delegate<void(int)> held = plain.held();
    const Held<Probe> kept = probe;
    // Equality looks at target and method, not at whether the delegate keeps its target alive.
    EXPECT_TRUE(plain == held);

    destroy(probe->sceneObject());
    frames();
    plain(1);
    held(10);
    // A Held tests false once its target is destroyed, yet the memory can still be read. The total
    // is 10 and not 11 because the plain delegate skipped its call, while using the plain handle
    // throws.
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept->total, 10);
    EXPECT_THROW(probe->tick(), Fault);
}

// The passes hold only the classes with callbacks of their own; they must still run in order and heed every change.
TEST_F(SceneObjectTest, EachPassCallsItsComponentsInOrderAndHeedsWhatChangesDuringIt)
{
    journal.clear();
    const auto first = spawnTracer<Updater>("first");
    const auto late = spawnTracer<LateUpdater>("late");
    spawnTracer<Tracer>("quiet");
    const auto early = spawnTracer<EarlyUpdater>("early");
    const auto hidden = spawnTracer<HiddenUpdater>("hidden");
    EXPECT_FALSE(ComponentType::find("Tracer")->updates());
    EXPECT_TRUE(ComponentType::find("LateUpdater")->lateUpdates());
    frames();
    // The order -5 puts early first, the others follow in the order they were enabled, and the
    // late pass starts after the whole update pass.
    EXPECT_EQ(std::exchange(journal, ""), "early.update first.update hidden.update late.late ");

    // Switched off by one that runs before it, a component is left out of the rest of that frame.
    early->switches = hidden;
    // This runs in the update pass, so late is already off when the late pass begins.
    first->switches = late;
    frames();
    EXPECT_EQ(std::exchange(journal, ""), "early.update first.update ");

    // Switched on in mid-pass, it waits for the next frame, and then comes after those that were switched on before it.
    early->switches = first;
    // The component first is still on here, so early's flip turns it off before its turn; hidden
    // and late remain off from the frame before.
    first->switches = nullptr;
    frames();
    EXPECT_EQ(std::exchange(journal, ""), "early.update ");
    // Left set, early would flip first on again in the next frame, and hidden would then flip it
    // back off.
    early->switches = nullptr;
    hidden->setEnabled(true);
    hidden->switches = first;
    frames();
    EXPECT_EQ(std::exchange(journal, ""), "early.update hidden.update ");
    hidden->switches = nullptr;
    frames();
    // Being enabled last puts first behind hidden, although it was created earlier.
    EXPECT_EQ(std::exchange(journal, ""), "early.update hidden.update first.update ");
}

TEST_F(SceneObjectTest, AComponentMayDestroyItsOwnTreeInMidUpdate)
{
    const auto parent = spawn<Probe>();
    const auto child = SceneObject::create("Child", parent->transform())->addComponent<Probe>();
    // The running lambda is stored in the child that it destroys, so the world must not free that
    // probe until its callback has returned.
    child->onUpdate = [parent] { destroyNow(parent->sceneObject()); };
    frames();
    EXPECT_EQ(Scenes::objectCount(), 0);
    EXPECT_EQ(probesInMemory, 0);
}

// The later rounds are answered from what the first learnt of each class, which must give the same places.
TEST_F(SceneObjectTest, ASearchFindsTheSameComponentsEachTimeItIsAsked)
{
    const auto root = SceneObject::create("Root");
    const Ref<Probe> probe = root->addComponent<Probe>();
    const Ref<ListeningProbe> listener =
        SceneObject::create("Child", root->transform())->addComponent<ListeningProbe>();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // The search begins with the object itself, hence root's own probe at index 0, and a
        // request for the base type also finds the derived ListeningProbe.
        const List<Ref<Probe>> probes = root->componentsInChildren<Probe>();
        ASSERT_EQ(probes.count(), 2);
        EXPECT_EQ(probes[0].get(), probe.get());
        // The cast moves the pointer to the Probe part, which lies behind Listener. Comparing
        // addresses shows that the search made the same adjustment.
        EXPECT_EQ(probes[1].get(), static_cast<Probe*>(listener.get()));
        const List<Ref<ListeningProbe>> listeners = root->componentsInChildren<ListeningProbe>();
        ASSERT_EQ(listeners.count(), 1);
        EXPECT_EQ(listeners[0].get(), listener.get());
        // Writing through the found handle and reading through the original would disagree if the
        // search had returned an unadjusted address.
        listeners[0]->heard = round;
        EXPECT_EQ(listener->heard, round);
        EXPECT_FALSE(root->component<ListeningProbe>());
        EXPECT_EQ(root->componentInChildren<ListeningProbe>().get(), listener.get());
    }
}

TEST_F(SceneObjectTest, AHundredSceneLoadsLeaveNothingBehind)
{
    Resources::put("scenes/pair", DataNode::parse(R"({"children": {
            "A": {"components": {"Probe": {"other": "../B"}}}, "B": {"components": {"Probe": {"other": "../A"}}}}})"));
    const auto kept = SceneObject::create("Kept");
    Scenes::keepAcrossLoads(kept);
    for (int i = 0; i < 100; ++i) {
        Scenes::load("pair");
        frames();
        const auto a = Scenes::find("A")->component<Probe>();
        ASSERT_EQ(a->other->other, a);
        // Each probe runs the other's endless routine, so the pair is tied together both by
        // handles and by routines when the next load removes it.
        a->startRoutine(a->other->tickForEver());
        a->other->startRoutine(a->tickForEver());
    }
    frames();
    EXPECT_TRUE(kept);
    // Kept, A and B; the template's objects are not counted here, though their probes are counted
    // in memory.
    EXPECT_EQ(Scenes::objectCount(), 3);
    EXPECT_EQ(probesInMemory, 4) << "two in the scene and two in its template";
}

TEST_F(SceneObjectTest, MessagesAndDelayedCallsFindMethodsByName)
{
    const auto probe = spawn<Probe>();
    EXPECT_TRUE(probe->sceneObject()->sendMessage("add", 100));
    EXPECT_FALSE(probe->sceneObject()->sendMessage("unheard"));

    // The first call comes after 0.5 seconds and the next after 1.5, so two seconds add 2 to the
    // 100. Without the cancel, calls at 2.5 and 3.5 would make it 104.
    probe->callRepeating(0.5f, 1, "tick");
    seconds(2);
    probe->cancelCalls("tick");
    seconds(2);
    EXPECT_EQ(probe->total, 102);
}

TEST_F(SceneObjectTest, ReparentingKeepsThePlaceInTheWorld)
{
    const auto parent = SceneObject::create()->transform();
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalScale({2, 2, 2});
    parent->setLocalEulerAngles({0, 0, 90});
    const auto child = SceneObject::create()->transform();
    child->setLocalPosition({10, 4, 0});

    child->setParent(parent);
    // The world offset (0, 4, 0), turned back by 90 degrees, is (4, 0, 0), and halved for the
    // parent's scale it is (2, 0, 0). The angle 0 - 90 reads as 270.
    EXPECT_LT(distance(child->localPosition(), {2, 0, 0}), 1e-4);
    EXPECT_NEAR(child->localEulerAngles().z, 270, 1e-3);
    EXPECT_EQ(child->worldScale(), Vec3::one());

    parent->setLocalPosition({});
    // Now the local place is what stays: (2, 0, 0) doubled and turned by 90 degrees gives (0, 4,
    // 0).
    EXPECT_LT(distance(child->toWorld({}), {0, 4, 0}), 1e-4);
    // A parent placed under its own child would close a loop.
    EXPECT_THROW(parent->setParent(child), Fault);
}

TEST_F(SceneObjectTest, SettingsSurviveARestartInAPrivateFile)
{
    Settings::setString("name", "Zoë \"Z\"");
    Settings::setFloat("volume", 1);
    restartEngine();
    EXPECT_EQ(Settings::getString("name"), "Zoë \"Z\"");
    EXPECT_EQ(Settings::getFloat("volume"), 1);
    // The value was saved as a float, so asking for an int gives the fallback even after the file
    // has been read back.
    EXPECT_EQ(Settings::getInt("volume", -1), -1);

    using std::filesystem::perms;
    const std::string file = options.storageFolder + "/settings.json";
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

    expectError("damaged");
    stopEngine();
    // The text breaks off in mid-value. The next start must log the damage and go on with no
    // settings instead of failing.
    Files::write(file, "{\"name\": ");
    restartEngine();
    EXPECT_FALSE(Settings::has("name"));
}

} // namespace
} // namespace casino
