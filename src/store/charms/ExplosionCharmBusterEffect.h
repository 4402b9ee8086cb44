#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The burst over a full charm meter, from which a sparkle flies to the inbox button.
class ExplosionCharmBusterEffect : public RuxoCoroutineBehaviour {
public:
    static constexpr float DELAYTIME = 0.6f;
    static constexpr float DESTROYTIME = 1.5f;

    static void describe(Description<ExplosionCharmBusterEffect>& type);

    /// Lets the burst finish drawing before it goes.
    void destroy(float dietime);

    Ref<SceneObject> charmSparkles;

protected:
    void onStart() override;

private:
    Routine shootBullet();
};

} // namespace casino
