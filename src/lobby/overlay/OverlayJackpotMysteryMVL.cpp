/*
 * Chooses between an ordinary and a giant pair of jackpot icons, and picks the tooltip texts for
 * the feature on offer, before the base class shows the panel. Both icon choices read the same
 * flag of the current game, so the pairs exclude each other. A current game and a spin panel must
 * exist, as both are used without a check.
 */
#include "lobby/overlay/OverlayJackpotMysteryMVL.h"

#include "app/GameState.h"
#include "core/scene/SafeSet.h"
#include "lobby/data/LobbyGame.h"
#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"

namespace casino {

REGISTER_COMPONENT(OverlayJackpotMysteryMVL, OverlayJackpotMystery);

void OverlayJackpotMysteryMVL::describe(Description<OverlayJackpotMysteryMVL>& type)
{
    type.field("jackpotQualifiedIcon", &OverlayJackpotMysteryMVL::jackpotQualifiedIcon)
        .field("jackpotNonqualifiedIcon", &OverlayJackpotMysteryMVL::jackpotNonqualifiedIcon)
        .field("giantJackpotQualifiedIcon", &OverlayJackpotMysteryMVL::giantJackpotQualifiedIcon)
        .field("giantJackpotNonqualifiedIcon", &OverlayJackpotMysteryMVL::giantJackpotNonqualifiedIcon);
}

void OverlayJackpotMysteryMVL::show()
{
    SafeSet::sceneObjectListActive(
        {jackpotQualifiedIcon, jackpotNonqualifiedIcon}, !GameState::game()->isGiantProgressive);
    const Held<SpinPanel> panel = SpinPanel::instance();
    // The first flag that is set wins, so a jackpot hides a mystery gift, and that hides a big
    // slice. With none set, the keys stay as they were and the panel is still shown.
    if (panel->shouldShowJackpot)
        setTooltipKeys("jack_prog_eligible", "jack_prog_not_eligible");
    else if (panel->shouldShowMysteryGift)
        setTooltipKeys("mystery_gift_eligible", "mystery_gift_not_eligible");
    else if (panel->shouldShowBigSlice)
        setTooltipKeys("big_slice_eligible", "mystery_gift_not_eligible");
    else
        logError("OverlayJackpotMysteryMVL -- show() -- type error.");
    OverlayJackpotMystery::show();
}

void OverlayJackpotMysteryMVL::setupJackpotString(bool qualified)
{
    SafeSet::sceneObjectListActive(
        {giantJackpotQualifiedIcon, giantJackpotNonqualifiedIcon}, GameState::game()->isGiantProgressive);
}

} // namespace casino
