/*
 * Checks which registered objects a scene cleanup destroys and which ones last until the
 * persistent registry is reset.
 */
#include "core/data/DisposableObject.h"
#include "core/data/PersistentObject.h"
#include "tests/support/SceneTest.h"

using namespace casino;
using SceneCleanupTest = SceneTest;

TEST_F(SceneCleanupTest, DisposablesGoWithTheSceneAndPersistentObjectsWithTheSession)
{
    const Ref<SceneObject> gone = SceneObject::create();
    const Ref<SceneObject> disposable = SceneObject::create();
    const Ref<SceneObject> persistent = SceneObject::create();
    DisposableObject::registerObject(gone);
    DisposableObject::registerObject(disposable);
    DisposableObject::registerObject(disposable);
    PersistentObject::registerObject(persistent);
    EXPECT_EQ(timesLogged("already registered"), 1);

    // The cleanup then meets a registered object that is already dead, next to one that was
    // registered twice.
    destroyNow(gone);
    DisposableObject::sceneCleanup();
    // A destroyed object's references are tested only after a frame has passed.
    frames();
    EXPECT_FALSE(disposable);
    EXPECT_TRUE(persistent);

    PersistentObject::resetStaticClassData();
    frames();
    EXPECT_FALSE(persistent);
}
