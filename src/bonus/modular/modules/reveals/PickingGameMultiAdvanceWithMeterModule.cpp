/*
 * Gives four pick modules a meter that fills beside their normal reveal. Each executeOnItemClick
 * here hands its base class's click routine and a pointer to its meter member to revealAndFill,
 * which starts the reveal, waits TIME_BEFORE_HANDLING_METER_ANIMS and then starts the meter. The
 * two bad-pick modules are one template over two bases, so its member definitions, messages and
 * explicit instantiations sit here too. A bad-pick module may also take over the previous round's
 * count through copyBadCount, and its meter then goes on from that slot.
 */
#include "bonus/modular/modules/reveals/PickingGameMultiAdvanceWithMeterModule.h"
#include "bonus/modular/modules/reveals/PickingGameAdvanceAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameBadAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiAdvanceAndCreditsWithMeterModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiBadAndCreditsWithMeterModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiBadWithMeterModule.h"

#include "bonus/modular/ModularChallengeGameVariant.h"
#include "core/Common.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMultiAdvanceWithMeterModule, PickingGameAdvanceModule);
REGISTER_COMPONENT(PickingGameMultiAdvanceAndCreditsWithMeterModule, PickingGameAdvanceAndCreditsModule);
REGISTER_COMPONENT(PickingGameMultiBadWithMeterModule, PickingGameBadPickModule);
REGISTER_COMPONENT(PickingGameMultiBadAndCreditsWithMeterModule, PickingGameBadAndCreditsModule);

namespace {

/// The base's reveal and, after the delay, the meter's slot, side by side; the click ends when both have.
/// The meter's own steps run on the app's runner, and stop with the module, which holds the meter.
template <typename Module, typename Meter>
Routine revealAndFill(Ref<Module> module, Routine reveal, Meter Module::* meter, Ref<PickingGameBasePickItem> pickItem)
{
    // The reveal starts first and is not waited for here, so the delay below counts from its
    // start, not its end.
    List<Shared<RuxoCoroutine>> running{module->StartCoroutine(std::move(reveal))};
    co_yield RuxoWaitForSeconds(module->TIME_BEFORE_HANDLING_METER_ANIMS);
    // The pointer to member picks the meter inside the live module, so the count that goes up is
    // the module's own and not a copy's.
    running.push_back(RoutineRunner::instance()->StartCoroutine(
        ((*module).*meter).executeOnItemClick(pickItem, module->roundVariantParent->sceneObject())));
    // With the default delay of 0.15 s, a 1 s reveal and a 0.5 s meter end the click at 1 s, while
    // a 2 s meter ends it at about 2.15 s.
    co_yield module->StartCoroutine(Common::waitForCoroutinesToEnd(running));
}

/// Takes the count of the one module of this class that the previous round had.
template <typename Module>
void copyBadCount(Module& module, const List<Ref<ChallengeGameModule>>& modules)
{
    const typename Module::CopyMessages& messages = Module::copyMessages;
    if (modules.empty()) {
        logWarning(messages.none);
        return;
    }
    // With more than one candidate no count is chosen: the module keeps the one it has, as in the
    // other early returns.
    if (modules.count() > 1) {
        logWarning(messages.several);
        return;
    }
    // The cast is to the module's own class, so the plain bad module does not take a count from
    // the paying one, or the reverse.
    const Ref<Module> previous = modules[0].as<Module>();
    if (!previous) {
        logError(messages.otherClass);
        return;
    }
    // Only the number moves over, not the animations. If the previous round ended with 2, the next
    // bad pick here plays entry 2 of this module's list, its third slot.
    module.multiBadModuleController.numBadSymbolsFound = previous->multiBadModuleController.numBadSymbolsFound;
}

} // namespace

void PickingGameMultiAdvanceWithMeterModule::describe(Description<PickingGameMultiAdvanceWithMeterModule>& type)
{
    using M = PickingGameMultiAdvanceWithMeterModule;
    type.field("multiAdvanceModuleController", &M::multiAdvanceModuleController)
        .field("TIME_BEFORE_HANDLING_METER_ANIMS", &M::TIME_BEFORE_HANDLING_METER_ANIMS);
}

Routine PickingGameMultiAdvanceWithMeterModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    // The qualified call gets the base's routine; an unqualified one would come back to this
    // override and never end.
    co_yield StartCoroutine(revealAndFill(Ref<PickingGameMultiAdvanceWithMeterModule>(this),
        PickingGameAdvanceModule::executeOnItemClick(pickItem),
        &PickingGameMultiAdvanceWithMeterModule::multiAdvanceModuleController, pickItem));
}

void PickingGameMultiAdvanceAndCreditsWithMeterModule::describe(
    Description<PickingGameMultiAdvanceAndCreditsWithMeterModule>& type)
{
    using M = PickingGameMultiAdvanceAndCreditsWithMeterModule;
    type.field("multiAdvanceModuleController", &M::multiAdvanceModuleController)
        .field("TIME_BEFORE_HANDLING_METER_ANIMS", &M::TIME_BEFORE_HANDLING_METER_ANIMS);
}

Routine PickingGameMultiAdvanceAndCreditsWithMeterModule::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield StartCoroutine(revealAndFill(Ref<PickingGameMultiAdvanceAndCreditsWithMeterModule>(this),
        PickingGameAdvanceAndCreditsModule::executeOnItemClick(pickItem),
        &PickingGameMultiAdvanceAndCreditsWithMeterModule::multiAdvanceModuleController, pickItem));
}

// The primary template declares copyMessages but gives it no value, so a further base needs a
// specialization like these two, placed above the explicit instantiations below.
template <>
const PickingGameMultiBadWithMeterModule::CopyMessages PickingGameMultiBadWithMeterModule::copyMessages = {
    "Previous round didn't contain any PickingGameMultiBadWithMeterModule modules to copy from!",
    "Previous round contains multiple PickingGameMultiBadWithMeterModule modules, which probably isn't correct, and I "
    "don't know which to copy from!",
    "Something went wrong, unable to convert ChallengeGameModule to PickingGameMultiBadWithMeterModule!"};
template <>
const PickingGameMultiBadAndCreditsWithMeterModule::CopyMessages
    PickingGameMultiBadAndCreditsWithMeterModule::copyMessages = {
        "Previous round didn't contain any PickingGameMultiBadAndCreditsWithMeterModule modules to copy from!",
        "Previous round contains multiple PickingGameMultiBadAndCreditsWithMeterModule modules, which probably isn't "
        "correct, and I don't know which to copy from!",
        "Something went wrong, unable to convert ChallengeGameModule to "
        "PickingGameMultiBadAndCreditsWithMeterModule!"};

template <typename Base>
void PickingGameMultiBadWithMeter<Base>::describe(Description<PickingGameMultiBadWithMeter>& type)
{
    using M = PickingGameMultiBadWithMeter;
    type.field("multiBadModuleController", &M::multiBadModuleController)
        .field("TIME_BEFORE_HANDLING_METER_ANIMS", &M::TIME_BEFORE_HANDLING_METER_ANIMS)
        .field("isCopyingNumBadRevealsFromPreviousRound", &M::isCopyingNumBadRevealsFromPreviousRound);
}

template <typename Base>
void PickingGameMultiBadWithMeter<Base>::executeCopyDataFromModulesOfPrevRound(
    List<Ref<ChallengeGameModule>> modulesToCopyFrom)
{
    copyBadCount(*this, modulesToCopyFrom);
}

template <typename Base>
Routine PickingGameMultiBadWithMeter<Base>::executeOnItemClick(Ref<PickingGameBasePickItem> pickItem)
{
    co_yield this->StartCoroutine(revealAndFill(Ref<PickingGameMultiBadWithMeter>(this),
        Base::executeOnItemClick(pickItem), &PickingGameMultiBadWithMeter::multiBadModuleController, pickItem));
}

// The template's bodies are in this .cpp, so these lines produce the code that other units link
// to. They must follow the definitions, and a new base needs its own line.
template class PickingGameMultiBadWithMeter<PickingGameBadPickModule>;
template class PickingGameMultiBadWithMeter<PickingGameBadAndCreditsModule>;

} // namespace casino
