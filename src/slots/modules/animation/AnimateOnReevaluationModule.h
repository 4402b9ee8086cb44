#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Shows an award animation, with the respin music, when a spin stops with respins to come.
class AnimateOnReevaluationModule : public SlotModule {
public:
    static void describe(Description<AnimateOnReevaluationModule>& type);

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    static inline const std::string REEVALUATION_SOUND_KEY = "respin_music";

protected:
    void onCreate() override;

    Ref<SceneObject> reevaluationAwardAnimation;
    Ref<SceneObject> winBoxAnimation;
    float delayBeforeProceeding = 1;
    bool instantiateTemplate = true;
    Vec3 awardAnimationOffset = {0, 0, 0};
    Ref<SceneObject> currentReevaluationAwardAnimation;
};

} // namespace casino
