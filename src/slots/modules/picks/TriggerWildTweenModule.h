#pragma once

#include "slots/modules/picks/TriggerPickemModule.h"

#include <optional>

namespace casino {

class SceneObjectCacher;

/// The mini pick'em with the trigger symbols flying off the reels to a target as it opens; they come back as it
/// closes.
class TriggerWildTweenModule : public TriggerPickemModule {
public:
    static constexpr const char* FLYING_SYMBOL_NAME = "TW";

    static void describe(Description<TriggerWildTweenModule>& type);

    Routine executeOnReelsStoppedCallback() override;
    Routine endMiniPick() override;

    Ref<SceneObject> targetObject;
    Ref<SceneObject> tweenObjectTemplate;
    float delay = 1;
    float waitForTween = 0;

protected:
    void onCreate() override;
    Routine startTween(Ref<SceneObject> symbolObj);

    List<Ref<SceneObject>> symbolObjList;
    Shared<SceneObjectCacher> tweenObjectCacher;
    Ref<SceneObject> tweenObject;

private:
};

} // namespace casino
