#include "ui/effects/fades/ReversibleFade.h"

#include "core/scene/AlphaRestoreData.h"
#include "core/scene/CommonSceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"

namespace casino {

Routine ReversibleFade::fadeOut(Ref<SceneObject> root, float duration)
{
    // A second fade must not record the faded alphas as the ones to come back to.
    if (!alphas)
        alphas = CommonSceneObject::getAlphaRestoreDataForSceneObject(root);
    for (float elapsed = 0; elapsed < duration && alphas;) {
        elapsed += Time::delta();
        const float alpha = clamp01(1 - elapsed / duration);
        CommonSceneObject::alphaSceneObject(root, alpha);
        CommonSceneObject::alphaUISceneObject(root, alpha);
        co_yield nextFrame;
    }
}

void ReversibleFade::restore(const Ref<SceneObject>& root)
{
    if (alphas)
        CommonSceneObject::fadeSceneObjectToOriginalAlpha(root, std::exchange(alphas, nullptr));
}

} // namespace casino
