#include "slots/modules/wordgame/WordGameFreespinsModule.h"

#include "bonus/BonusBetMultiplier.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/StandardMutation.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(WordGameFreespinsModule, SlotModule);

void WordGameFreespinsModule::describe(Description<WordGameFreespinsModule>& type)
{
    using Module = WordGameFreespinsModule;
    type.field("jackpotLabelText", &Module::jackpotLabelText)
        .field("customSCFlyToTransform", &Module::customSCFlyToTransform)
        .field("SHOW_JACKPOT_VALUE_SOUND", &Module::SHOW_JACKPOT_VALUE_SOUND)
        .field("alternateMutationType", &Module::alternateMutationType);
}

void WordGameFreespinsModule::onCreate()
{
    gameMultiplier = BonusBetMultiplier::current();
    SlotModule::onCreate();
}

int64_t WordGameFreespinsModule::calculateCurrentJackpotValue()
{
    // TODO(feature): the sum of the letters' values, once the letter bar is built.
    return 0;
}

Routine WordGameFreespinsModule::doWordMultiplierEffect(
    Shared<SlotReel>, Shared<SlotSymbol>, Shared<JSON>, Shared<StandardMutation>)
{
    // TODO(feature): the symbol's animation, its copy's flight to the bar and the bar effect; only the new value is
    // shown for now.
    co_yield StartCoroutine(updateJackportBar({}));
}

Routine WordGameFreespinsModule::doWordPayoutEffect(
    Shared<SlotReel>, Shared<SlotSymbol>, Shared<JSON>, Shared<StandardMutation>, Ref<Transform>)
{
    // TODO(feature): the play symbol's flight, the rollup of the award into the free spins' winnings and the next
    // value; nothing is paid yet.
    co_return;
}

Routine WordGameFreespinsModule::updateJackportBar(std::string)
{
    // TODO(feature): the bar's effect for the symbol before the value changes.
    if (jackpotLabelText)
        jackpotLabelText->setText(CreditsEconomy::convertCredits(calculateCurrentJackpotValue(), true));
    co_return;
}

} // namespace casino
