/*
 * Fades, hides and restores the base game's scene objects around a bonus, for the transitions that
 * call these helpers. Fading goes through one alpha setter, used for a list at once or frame by
 * frame by a routine the caller must run to its end. The wing widening only starts tweens and
 * returns, so a caller that needs the wings in place must wait for the duration itself.
 */
#include "slots/modules/transitions/TransitionFades.h"

#include "core/scene/CommonSceneObject.h"
#include "core/text/SdfTextFunctions.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/display/ReelGameWings.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "ui/WidgetExt.h"

namespace casino {

void TransitionFades::setAlphaOf(const Ref<SceneObject>& object, float alpha)
{
    CommonSceneObject::alphaSceneObject(object, alpha);
    WidgetExt::fadeSceneObject(object, alpha);
    SdfTextFunctions::fadeSceneObject(object, alpha);
}

void TransitionFades::setActiveEach(const List<Ref<SceneObject>>& objects, bool isActive, const char* warning)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->setActive(isActive);
        else if (warning)
            logWarning(warning);
    }
}

void TransitionFades::setAlphaEach(const List<Ref<SceneObject>>& objects, float alpha, const char* missingError)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            setAlphaOf(object, alpha);
        else if (missingError)
            logError(missingError);
    }
}

Routine TransitionFades::fadeOut(List<Ref<SceneObject>> objects, float duration)
{
    // Time is added before the alpha is set, and the ratio is capped at 1, so the last step lands
    // on exactly 0. With a duration of 0.5 and frames of 0.2 the alphas are 0.6, 0.2 and 0. A
    // duration of zero runs no step and leaves the objects as they were.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta();
        for (int index = 0; index < objects.count(); ++index) {
            if (objects[index])
                setAlphaOf(objects[index], 1 - std::min(1.0f, elapsed / duration));
        }
        co_yield nextFrame;
    }
}

void TransitionFades::raiseWings(const Ref<ReelGameWings>& wings, float duration)
{
    if (!wings)
        return;
    // Each wing's centre goes to 8.7 / 4 + 11.6 / 2 = 2.175 + 5.8 = 7.975 on its own side, which
    // puts the inner edge of a mesh one unit wide at 5.8.
    const TweenOptions options{.time = duration, .ease = Ease::Linear, .local = true};
    const Vec3 raised{RAISED_WING_SCALE_X, CHALLENGE_SCALE_Y, 1};
    if (wings->rightMeshFilter) {
        Tween::scaleTo(wings->rightMeshFilter->sceneObject(), raised, options);
        Tween::moveTo(wings->rightMeshFilter->sceneObject(), Vec3{RAISED_WING_X, 0, 0}, options);
    }
    if (wings->leftMeshFilter) {
        Tween::scaleTo(wings->leftMeshFilter->sceneObject(), raised, options);
        Tween::moveTo(wings->leftMeshFilter->sceneObject(), Vec3{-RAISED_WING_X, 0, 0}, options);
    }
    // Only the height changes; x and z keep their present values.
    Vec3 lifted = wings->transform()->localPosition();
    lifted.y = CHALLENGE_POS_Y;
    Tween::moveTo(wings->sceneObject(), lifted, options);
}

void TransitionFades::showReelSymbols(SlotEngine& engine)
{
    for (int index = 0; index < engine.getReelArray().count(); ++index) {
        const Shared<SlotReel> reel = engine.getSlotReelAt(index);
        // A missing reel yields an empty list, so the loop passes over it.
        for (const Shared<SlotSymbol>& symbol : reel ? reel->symbolList : List<Shared<SlotSymbol>>()) {
            if (symbol->animator())
                symbol->animator()->sceneObject()->setActive(true);
        }
    }
}

} // namespace casino
