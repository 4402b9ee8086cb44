#pragma once

#include "core/scene/pools/GenericObjectCacher.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// A pool of copies of one template. A copy that comes back is deactivated, and is handed out again that way.
class SceneObjectCacher : public GenericObjectCacher<SceneObject, Ref<SceneObject>> {
public:
    explicit SceneObjectCacher(Ref<SceneObject> sceneObjTemplate);

protected:
    Ref<SceneObject> generateNewObject() override;
    void onReleaseObject(const Ref<SceneObject>& releasingObj) override;

private:
    Ref<SceneObject> sceneObjTemplate;
};

} // namespace casino
