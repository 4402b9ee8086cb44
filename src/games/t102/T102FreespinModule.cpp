#include "games/t102/T102FreespinModule.h"

#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(T102FreespinModule, Hot01FreespinModule);

void T102FreespinModule::animate(Ref<SceneObject> sparkleEffect)
{
    const Vec3 target = spinCountPositionFor(sparkleEffect);
    Tween::moveTo(sparkleEffect, target,
        {.time = TIME_MOVE_SPARKLE,
            .ease = Ease::Linear,
            .onUpdate = [sparkleEffect, target] { sparkleEffect->transform()->lookAt(target); },
            .onComplete = [this, sparkleEffect] { onAnimationComplete(sparkleEffect); }});
}

} // namespace casino
