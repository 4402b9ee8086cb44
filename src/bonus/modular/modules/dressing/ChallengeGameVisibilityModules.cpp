/*
 * Controls which objects can be seen as a round starts and ends, either by switching them at once
 * or by fading them first. Both modules end by switching their objects off through one helper,
 * which passes over empty references, so lists may have gaps.
 */
#include "bonus/modular/modules/dressing/ChallengeGameVisibilityModules.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ChallengeGameEnableDisableObjectsModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameFadeOnRoundEnd, ChallengeGameModule);

namespace {

void setActive(const List<Ref<SceneObject>>& objects, bool isActive)
{
    for (const Ref<SceneObject>& object : objects) {
        if (object)
            object->setActive(isActive);
    }
}

} // namespace

void ChallengeGameEnableDisableObjectsModule::describe(Description<ChallengeGameEnableDisableObjectsModule>& type)
{
    using M = ChallengeGameEnableDisableObjectsModule;
    type.field("enableObjects", &M::enableObjects)
        .field("disableObjects", &M::disableObjects)
        .field("shouldExecuteOnRoundStart", &M::shouldExecuteOnRoundStart)
        .field("shouldExecuteInverseOnRoundEnd", &M::shouldExecuteInverseOnRoundEnd);
}

Routine ChallengeGameEnableDisableObjectsModule::executeOnRoundStart()
{
    // Enabling comes first, so an object that is in both lists ends up off.
    setActive(enableObjects, true);
    setActive(disableObjects, false);
    co_return;
}

Routine ChallengeGameEnableDisableObjectsModule::executeOnRoundEnd(bool isEndOfGame)
{
    // Both lists end the round hidden: what was switched off stays off.
    setActive(enableObjects, false);
    setActive(disableObjects, false);
    co_return;
}

void ChallengeGameFadeOnRoundEnd::FadeObject::describe(Description<FadeObject>& type)
{
    type.field("objectsToFade", &FadeObject::objectsToFade);
}

void ChallengeGameFadeOnRoundEnd::describe(Description<ChallengeGameFadeOnRoundEnd>& type)
{
    type.field("fadeObjects", &ChallengeGameFadeOnRoundEnd::fadeObjects)
        .field("FADE_DURATION", &ChallengeGameFadeOnRoundEnd::FADE_DURATION);
}

Routine ChallengeGameFadeOnRoundEnd::executeOnRoundEnd(bool isEndOfGame)
{
    for (const FadeObject& fade : fadeObjects) {
        // Empty references are dropped here, so the fade gets only objects that exist.
        CommonSceneObject::Objects present;
        for (const Ref<SceneObject>& object : fade.objectsToFade) {
            if (object)
                present.push_back(object);
        }
        // The fades are started without waiting for them, so all groups fade together. Three
        // groups with a duration of 1 take one second in all, not three.
        StartCoroutine(CommonSceneObject::fadeSceneObjectsTo(present, 1, 0, FADE_DURATION));
    }
    co_yield RuxoWaitForSeconds(FADE_DURATION);
    // Switching off has to follow the wait, or the objects would vanish before their fade could be
    // seen.
    for (const FadeObject& fade : fadeObjects)
        setActive(fade.objectsToFade, false);
}

} // namespace casino
