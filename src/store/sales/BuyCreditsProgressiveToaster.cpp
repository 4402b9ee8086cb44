/*
 * Fills a toaster with the pool amount from its arguments, plays a bell and starts the intro
 * animation.
 */
#include "store/sales/BuyCreditsProgressiveToaster.h"

#include "core/scene/SafeSet.h"
#include "dialogs/toasters/ProtoToaster.h"
#include "media/audio/Audio.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsProgressiveToaster, Toaster);

void BuyCreditsProgressiveToaster::describe(Description<BuyCreditsProgressiveToaster>& type)
{
    type.field("poolAmountLabel", &BuyCreditsProgressiveToaster::poolAmountLabel)
        .field("coins", &BuyCreditsProgressiveToaster::coins);
}

void BuyCreditsProgressiveToaster::init(Shared<ProtoToaster> proto)
{
    sceneObject()->setActive(true);
    // A missing proto, missing args or an absent amount all fall back to 0, so the toaster still
    // appears, showing a pool of zero credits.
    const int64_t pool = proto && proto->args ? proto->args->getWithDefault<int64_t>(D::TOTAL_CREDITS, 0) : 0;
    SafeSet::labelText(poolAmountLabel, CreditsEconomy::convertCredits(pool, true));
    Audio::play("ProgressiveJackpotBell");
    introAnimation();
}

} // namespace casino
