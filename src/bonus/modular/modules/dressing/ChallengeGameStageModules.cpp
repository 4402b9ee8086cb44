/*
 * Arranges the stage around a round: where objects sit, what they hang under, which wings frame
 * them and how sound collections behave. The modules share no state and work through the hooks for
 * round init, round start and custom wings. Only the slide spans two hooks, since round init must
 * store the resting position that round start moves back to. Missing targets are passed over, and
 * only the move under the reel game's background logs an error for them.
 */
#include "bonus/modular/modules/dressing/ChallengeGameStageModules.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/templates/ComponentType.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ChallengeGameSlideInOnStart, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameReparentUnderReelGameBackgroundScriptModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameMigrateHierarchyModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameShowCustomRoundWings, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameInitCollectionSettingsModule, ChallengeGameModule);

void ChallengeGameSlideInOnStart::describe(Description<ChallengeGameSlideInOnStart>& type)
{
    using M = ChallengeGameSlideInOnStart;
    // originalPosition is not described as a field, because executeOnRoundInit works it out from
    // the scene.
    type.field("targetObject", &M::targetObject)
        .field("duration", &M::duration)
        .field("initialOffset", &M::initialOffset)
        .field("isBlocking", &M::isBlocking);
}

void ChallengeGameSlideInOnStart::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    if (!targetObject)
        return;
    // The resting place has to be read before the offset is added, or the slide would end where it
    // began. With a resting place of (0, 0, 0) and an offset of (0, 10, 0), the object waits at
    // (0, 10, 0) and slides back to (0, 0, 0).
    originalPosition = targetObject->transform()->localPosition();
    targetObject->transform()->setLocalPosition(originalPosition + initialOffset);
}

Routine ChallengeGameSlideInOnStart::executeOnRoundStart()
{
    if (!targetObject)
        co_return;
    // Both ends of the slide are local positions, in line with what round init stored, so the
    // object still lands in place if its parent has moved.
    const Ref<Tween> slide =
        Tween::moveTo(targetObject, originalPosition, {.time = duration, .ease = Ease::Linear, .local = true});
    // Without blocking, the routine ends at once and the tween runs on while the round starts.
    if (isBlocking)
        co_yield RuxoTweenYieldInstruction(slide);
}

Routine ChallengeGameReparentUnderReelGameBackgroundScriptModule::executeOnRoundStart()
{
    const Ref<ReelGame> reelGame = ReelGame::activeGame();
    const Ref<ReelGameBackground> background = reelGame ? reelGame->reelGameBackground : nullptr;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!background || !presenter) {
        // Gives an empty string for null, so the message can be put together whichever link of the
        // chain is absent.
        const auto describeObject = [](const Component* component) {
            return component ? component->sceneObject()->name() + " (" + component->componentType()->name() + ")"
                             : std::string();
        };
        logError("ChallengeGameReparentUnderReelGameBackgroundScriptModule.executeOnRoundStart() - Couldn't grab "
                 "ReelGameBackground script! ReelGame.activeGame = "
            + describeObject(reelGame ? &*reelGame : nullptr)
            + "; ReelGame.activeGame.reelGameBackground = " + describeObject(background ? &*background : nullptr));
        co_return;
    }
    const Ref<Transform> bonus = presenter->transform();
    // Position and scale are local, so they are reset after the move: the bonus then sits at the
    // background's origin, with no offset or scale of its own.
    bonus->setParent(background->transform());
    bonus->setLocalPosition(Vec3::zero());
    bonus->setLocalScale(Vec3::one());
}

void ChallengeGameMigrateHierarchyModule::describe(Description<ChallengeGameMigrateHierarchyModule>& type)
{
    type.field("hierarchyToMove", &ChallengeGameMigrateHierarchyModule::hierarchyToMove)
        .field("targetParent", &ChallengeGameMigrateHierarchyModule::targetParent);
}

void ChallengeGameMigrateHierarchyModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    // Keeping the world placement means that the hierarchy does not jump on screen when its parent
    // changes. If either end is unset, nothing moves, but the base set-up still runs.
    if (hierarchyToMove && targetParent)
        hierarchyToMove->setParent(targetParent, Keep::World);
    ChallengeGameModule::executeOnRoundInit(round);
}

void ChallengeGameShowCustomRoundWings::describe(Description<ChallengeGameShowCustomRoundWings>& type)
{
    type.field("wingsInForeground", &ChallengeGameShowCustomRoundWings::wingsInForeground)
        .field("stage", &ChallengeGameShowCustomRoundWings::stage);
}

// This is a plain function that hands back the base class's routine, not a coroutine of its own.
// The wings therefore change as soon as it is called, before the returned routine is run. Without
// a manager or wings, only the base routine is left.
Routine ChallengeGameShowCustomRoundWings::executeOnShowCustomWings()
{
    using Stage = WingInformation::WingChallengeStage;
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const Ref<BonusGameWings> wings = manager ? manager->wings : nullptr;
    if (wings) {
        switch (stage) {
        case Stage::First:
            wings->forceShowChallengeWings(wingsInForeground);
            break;
        case Stage::Secondary:
            wings->forceShowSecondaryChallengeWings(wingsInForeground);
            break;
        case Stage::Third:
            wings->forceShowThirdChallengeWings(wingsInForeground);
            break;
        case Stage::Fourth:
            wings->forceShowFourthChallengeWings(wingsInForeground);
            break;
        // None hides the wings; it does not mean leaving them as they are.
        case Stage::None:
            wings->hide();
            break;
        }
    }
    return ChallengeGameModule::executeOnShowCustomWings();
}

void ChallengeGameInitCollectionSettingsModule::CollectionSetting::describe(Description<CollectionSetting>& type)
{
    type.field("name", &CollectionSetting::name)
        .field("shouldResetCollection", &CollectionSetting::shouldResetCollection)
        .field("shouldCycleCollection", &CollectionSetting::shouldCycleCollection);
}

void ChallengeGameInitCollectionSettingsModule::describe(Description<ChallengeGameInitCollectionSettingsModule>& type)
{
    type.field("collectionSettings", &ChallengeGameInitCollectionSettingsModule::collectionSettings);
}

void ChallengeGameInitCollectionSettingsModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    // Entries are applied in list order, so if a name occurs twice, the later cycling setting
    // stands.
    for (const CollectionSetting& setting : collectionSettings) {
        if (setting.name.empty())
            continue;
        if (setting.shouldResetCollection)
            Audio::resetCollection(setting.name);
        // Reset happens only on request, but cycling is set for every named entry, so a false flag
        // turns it off.
        Audio::setCollectionCycling(setting.name, setting.shouldCycleCollection);
    }
}

} // namespace casino
