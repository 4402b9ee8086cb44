/*
 * Decides at setup whether a tile shows the icon for a raised chance and whether its glow throbs.
 * The icon follows the kind of gift the machine has, while the throb follows the mystery-gift
 * chance alone. A throbber is made or left null in setup, and update drives it while it exists.
 */
#include "lobby/options/LobbyOptionButtonMysteryGift.h"

#include "core/scene/SafeSet.h"
#include "features/campaigns/LikelyToLapse.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/templates/Description.h"
#include "store/mysterygift/MysteryGift.h"
#include "ui/effects/throbs/Throbamatic.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonMysteryGift, LobbyOptionButtonLockable);

void LobbyOptionButtonMysteryGift::describe(Description<LobbyOptionButtonMysteryGift>& type)
{
    type.field("mysteryGiftIncreasedChanceIcon", &LobbyOptionButtonMysteryGift::mysteryGiftIncreasedChanceIcon)
        .field("mysteryGiftIncreasedChanceIconGlowSizer",
            &LobbyOptionButtonMysteryGift::mysteryGiftIncreasedChanceIconGlowSizer);
}

void LobbyOptionButtonMysteryGift::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonActive::setup(newOption, newPage, width, height);
    setFeatureUnlockLevel();

    // Hidden first, so a reused tile does not keep the icon when no case below sets it.
    SafeSet::sceneObjectActive(mysteryGiftIncreasedChanceIcon, false);
    const Shared<LobbyGame> shown = option ? option->game : nullptr;
    // A machine with the likely-to-lapse footer goes without the icon.
    if (shown && !LikelyToLapse::lobbyIconFooterEnabled(shown->keyName)) {
        switch (shown->mysteryGiftType) {
        case LobbyGame::MysteryGiftType::BIG_SLICE:
            // Each type asks for its own chance: a raised mystery-gift chance does not light a
            // big-slice tile's icon.
            SafeSet::sceneObjectActive(mysteryGiftIncreasedChanceIcon, MysteryGift::isIncreasedBigSliceChance());
            break;
        case LobbyGame::MysteryGiftType::MYSTERY_GIFT:
            SafeSet::sceneObjectActive(mysteryGiftIncreasedChanceIcon, MysteryGift::isIncreasedMysteryGiftChance());
            break;
        case LobbyGame::MysteryGiftType::NONE:
            break;
        }
    }

    // Tiles are reused as the list scrolls, so one set up after the event has ended must not keep throbbing.
    flameThrobber = nullptr;
    // The machine's gift type is not looked at here, and a raised big-slice chance alone starts no
    // throb.
    if (mysteryGiftIncreasedChanceIconGlowSizer && MysteryGift::isIncreasedMysteryGiftChance())
        flameThrobber = makeShared<Throbamatic>(
            this, mysteryGiftIncreasedChanceIconGlowSizer, THROB_DELAY, THROB_SCALE, THROB_SECONDS);
    refresh();
}

void LobbyOptionButtonMysteryGift::update()
{
    LobbyOptionButtonActive::update();
    // Whether to throb was settled in setup, so an event that starts or ends later shows only when
    // the tile is next set up.
    if (flameThrobber)
        flameThrobber->update();
}

} // namespace casino
