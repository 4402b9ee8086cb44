#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Creates an effect under its object after a random wait, once or again and again.
class VfxSpawner : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VfxSpawner>& type);

protected:
    void onStart() override;
    void update() override;

private:
    Ref<SceneObject> vfxTemplate;
    float waitTimeMin = 0;
    float waitTimeMax = 0;
    bool looping = false;
    float waitTimeRemaining = 0;
};

} // namespace casino
