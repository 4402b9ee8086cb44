/*
 * Shows the amount of a bonus that collected itself and sets off the top bar's coin animation
 * once. The init step reads the amount, logs the view and fills the label; the per-frame fade then
 * triggers the coins.
 */
#include "store/sales/AutoCollectToaster.h"

#include "app/GameState.h"
#include "core/scene/SafeSet.h"
#include "dialogs/toasters/ProtoToaster.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(AutoCollectToaster, Toaster);

void AutoCollectToaster::describe(Description<AutoCollectToaster>& type)
{
    type.field("coinsAutoCollected", &AutoCollectToaster::coinsAutoCollected);
}

void AutoCollectToaster::init(Shared<ProtoToaster> proto)
{
    const Shared<LobbyGame> game = GameState::game();
    const std::string place = GameState::isMainLobby() || !game ? "lobby" : game->keyName;
    Toaster::init(proto);
    // A toaster without args shows 0, while args that lack the amount give DEFAULT_AMOUNT, 1000.
    amount = proto->args ? proto->args->getWithDefault<int64_t>(D::AMOUNT, DEFAULT_AMOUNT) : 0;
    StatsManager::Instance()->LogCount("dialog", "subscriptions", "autocollect_notif", place, "", "view", amount);
    SafeSet::labelText(coinsAutoCollected, CreditsEconomy::convertCredits(amount));
}

void AutoCollectToaster::updateAnimateFade(float alpha)
{
    Toaster::updateAnimateFade(alpha);
    // The fade runs over many frames; the coins fly once, as it begins.
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->topJXT && !hasSentCoins) {
        // Set only when the top bar exists, so a fade that begins without one tries again on its
        // next update.
        hasSentCoins = true;
        overlay->topJXT->onAutoCollectBonus();
    }
}

} // namespace casino
