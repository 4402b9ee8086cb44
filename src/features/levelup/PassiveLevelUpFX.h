#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Particles;
} // namespace platform

namespace casino {

/// Stars that fly together and burst over the experience meter, for a level-up without a dialog.
class PassiveLevelUpFX : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PassiveLevelUpFX>& type);

    Routine doEffect();

protected:
    void update() override;

private:
    void updateStarAlpha(float alpha);

    List<Ref<SceneObject>> stars;
    Ref<Particles> sparkleBurst;
    bool _didBurst = false;
};

} // namespace casino
