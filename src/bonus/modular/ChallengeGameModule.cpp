/*
 * Ties a module to the variant on its own scene object and offers a shared routine for counting up
 * a win. onCreate() removes a module that has no variant beside it. executeOnRoundInit() stores
 * the variant, which rollupCredits() needs, so it has to run first.
 */
#include "bonus/modular/ChallengeGameModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/ComponentType.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ChallengeGameModule, RuxoCoroutineBehaviour);

void ChallengeGameModule::describe(Description<ChallengeGameModule>& type) {}

void ChallengeGameModule::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    // A template is let through without the check; the module needs the variant on the same
    // object, not on a parent or child.
    if (sceneObject()->isTemplate() || sceneObject()->component<ModularChallengeGameVariant>())
        return;
    logError("No TEPickingGameRound component found for " + componentType()->name() + " - Destroying script.");
    destroy(Ref<Component>(this));
}

// An override has to call this or set `roundVariantParent` itself before it uses rollupCredits().
void ChallengeGameModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    roundVariantParent = std::move(round);
}

Routine ChallengeGameModule::rollupCredits(AnimationListController::AnimationInformationList rollupAnimations,
    AnimationListController::AnimationInformationList rollupFinishedAnimations, int64_t startValue, int64_t endValue,
    bool addCredits)
{
    // Only the difference is paid: counting from 100 to 250 adds 150.
    const int64_t amount = endValue - startValue;
    const AnimationListController::Routines running = makeShared<List<Shared<RuxoCoroutine>>>();
    // The score starts counting before the animations and joins their list, so the two run side by
    // side.
    running->push_back(StartCoroutine(roundVariantParent->animateScore(startValue, endValue)));
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(rollupAnimations, running, true));
    co_yield StartCoroutine(
        AnimationListController::playListOfAnimationInformation(rollupFinishedAnimations, {}, true));
    if (addCredits)
        BonusGamePresenter::instance()->currentPayout += amount;
}

} // namespace casino
