/*
 * Holds back each spin's outcome while a wild feature plays. The server reply is stored first; if
 * it carries mutations, the reels get their stop only after the moon effect is over, otherwise at
 * once. `mutationTarget` and `doWildReplacement` together decide which symbols come out wild:
 * `doWilds` fills the first, the moon effect sets the second partway through its animation, and
 * `prespin` resets both for the next spin.
 */
#include "games/gen10/Gen10.h"

#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "games/gen10/Gen10MoonEffect.h"
#include "platform/input/KeyCode.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/forced/ForcedOutcome.h"
#include "slots/modules/expansion/WildOverlayTransformModule.h"

namespace casino {

REGISTER_COMPONENT(Gen10, SlotBaseGame);

void Gen10::describe(Description<Gen10>& type)
{
    type.field("moonEffect", &Gen10::moonEffect);
}

void Gen10::onCreate()
{
    SlotBaseGame::onCreate();
    wildMutationForcedOutcome["gen10"] = makeShared<ForcedOutcome>(879, List<int>{50, 51, 40, 41, 1});
}

Routine Gen10::prespin()
{
    co_yield StartCoroutine(SlotBaseGame::prespin());
    // The moon gives some reels a stop sound for one spin; without this it would sound again on
    // the next.
    for (const Shared<SlotReel>& reel : engine->getReelArray())
        reel->reelStopSoundOverride.clear();
    // A filled target means that the last spin had a feature, so this test must come before the
    // clear below.
    if (!mutationTarget.empty())
        WildOverlayTransformModule::hideAllWildOverlays(*this);
    mutationTarget.clear();
    doWildReplacement = false;
}

Ref<SymbolAnimator> Gen10::getSymbolInstance(const std::string& name, int columnIndex, bool forceNewInstance)
{
    // Naming the base class in the second lambda keeps it from calling this override again.
    return WildOverlayTransformModule::getSymbolInstance(
        name, [&](const std::string& serverName) { return doWildReplacement && serverName == mutationTarget; },
        [&](const std::string& made) { return SlotBaseGame::getSymbolInstance(made, columnIndex, forceNewInstance); });
}

void Gen10::slotOutcomeEventCallback(Shared<JSON> data)
{
    takeOutcomeReply(std::move(data));
    if (!mutationManager || mutationManager->mutations.empty())
        setEngineOutcome(outcome);
    else
        StartCoroutine(doWilds());
}

Routine Gen10::doWilds()
{
    mutationTarget = WildOverlayTransformModule::readMutationTarget(*this);
    if (moonEffect)
        co_yield StartCoroutine(moonEffect->playMoonFeature(mutationTarget));
    // The reels have kept spinning; they stop on the outcome only now.
    setEngineOutcome(outcome);
}

void Gen10::touchKey(KeyCode keyCode)
{
    SlotBaseGame::touchKey(keyCode);
    if (!Data::debugMode || keyCode != KeyCode::Alpha3)
        return;
    forceOutcome(wildMutationForcedOutcome);
    DevGUI::setIsActive(false);
}

} // namespace casino
