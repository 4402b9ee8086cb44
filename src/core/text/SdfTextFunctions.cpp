/*
 * Sets and restores alphas on the rich texts found under an object. A caller records them with
 * getAlphaValueMapForSceneObject before fading, then passes that map to one of the restore
 * methods, at once or over several frames. Both restore methods also search inactive objects, but
 * touch only texts that are in the map.
 */
#include "core/text/SdfTextFunctions.h"

#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/text/RichText.h"

namespace casino {

namespace {

List<Ref<RichText>> textsOf(const Ref<SceneObject>& object, bool includeInactive)
{
    return object->componentsInChildren<RichText>(includeInactive ? Include::Inactive : Include::Active);
}

void restore(const List<Ref<RichText>>& texts, const SdfTextFunctions::AlphaMap& alphaMap, float multiplier)
{
    for (const Ref<RichText>& text : texts) {
        // Texts without a recorded alpha stay as they are. The list can outlive its texts during a
        // restore over time, so each is tested before use.
        if (const float* alpha = alphaMap.find(text); alpha && text)
            text->setAlpha(*alpha * multiplier);
    }
}

} // namespace

void SdfTextFunctions::fadeSceneObject(const Ref<SceneObject>& obj, float alpha, bool includeInActive)
{
    if (!obj)
        return;
    for (const Ref<RichText>& text : textsOf(obj, includeInActive))
        text->setAlpha(clamp01(alpha));
}

SdfTextFunctions::AlphaMap SdfTextFunctions::getAlphaValueMapForSceneObject(
    const Ref<SceneObject>& sceneObject, bool includeInActive)
{
    AlphaMap alphaMap;
    for (const Ref<RichText>& text : textsOf(sceneObject, includeInActive))
        alphaMap.set(text, text->alpha());
    return alphaMap;
}

void SdfTextFunctions::restoreAlphaValuesToSceneObjectFromMap(
    const Ref<SceneObject>& sceneObject, const AlphaMap& alphaMap, float multiplier)
{
    restore(textsOf(sceneObject, true), alphaMap, multiplier);
}

// The object and the map are taken by value because the routine goes on running after the call
// that started it has returned.
Routine SdfTextFunctions::restoreAlphaValuesToSceneObjectFromMapOverTime(
    Ref<SceneObject> sceneObject, AlphaMap alphaMap, float duration)
{
    const List<Ref<RichText>> texts = textsOf(sceneObject, true);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta();
        restore(texts, alphaMap, elapsed / duration);
        co_yield nextFrame;
    }
    // Lands on the recorded alphas whatever the last frame's step was. With a duration of zero the
    // loop is skipped, so nothing is divided by zero and this call does all the work.
    restore(texts, alphaMap, 1);
}

} // namespace casino
