/*
 * Runs an overlay with a moving arrow and lights that take turns, until the player touches it or
 * the slot game gets busy. onCreate notes where the arrow rests and logs the view, update drives
 * the motion frame by frame, and both ways out meet in close, which saves the seen mark and
 * destroys the object.
 */
#include "store/HyperEconomyIntroBet.h"

#include "app/loading/Loading.h"
#include "core/data/CustomPlayerData.h"
#include "core/time/GameTimer.h"
#include "dialogs/ToDoList.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/games/SlotBaseGame.h"
#include "store/HyperEconomyIntroBuy.h"
#include "store/HyperEconomyIntroLights.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(HyperEconomyIntroBet, Component);

void HyperEconomyIntroBet::describe(Description<HyperEconomyIntroBet>& type)
{
    type.field("arrowParent", &HyperEconomyIntroBet::arrowParent)
        .field("arrowFloatDestination", &HyperEconomyIntroBet::arrowFloatDestination)
        .field("lights", &HyperEconomyIntroBet::lights)
        .field("trackingPhylum", &HyperEconomyIntroBet::trackingPhylum)
        .method("screenTouched", &HyperEconomyIntroBet::screenTouched);
}

void HyperEconomyIntroBet::onCreate()
{
    // Taken once, because update overwrites the arrow's position each frame and the resting point
    // could not be read back later.
    if (arrowParent) {
        startX = arrowParent->localPosition().x;
        startY = arrowParent->localPosition().y;
    }
    lightSwitchTimer = makeShared<GameTimer>(LIGHT_TIME);
    StatsManager::Instance()->LogCount("dialog", "new_economy_intro", trackingPhylum, "", "", "view", 1);
}

void HyperEconomyIntroBet::update()
{
    // The sound waits for the loading screen to go.
    if (!hasPlayedSound && !Loading::isLoading()) {
        hasPlayedSound = true;
        HyperEconomyIntroBuy::playSound();
    }
    blinkHyperEconomyLights(lights, lightSwitch, lightSwitchTimer, LIGHT_TIME);
    if (arrowParent) {
        // Starting from the current position keeps z as it is. Both axes get the same last two
        // arguments, so they pulse in step.
        Vec3 position = arrowParent->localPosition();
        position.x = CommonEffects::pulsateBetween(startX, arrowFloatDestination.x, 5, 0);
        position.y = CommonEffects::pulsateBetween(startY, arrowFloatDestination.y, 5, 0);
        arrowParent->setLocalPosition(position);
    }
    // With no slot game present the overlay stays open. This check comes last, so update does
    // nothing more once close has destroyed the object.
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance(); game && game->isGameBusy())
        close();
}

void HyperEconomyIntroBet::screenTouched()
{
    close();
}

// Either the overlay or its top part may be missing, and then the buttons are left alone. The
// to-do list is asked last, when the mark is already saved and this object is given up.
void HyperEconomyIntroBet::close()
{
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->setButtons(true);
    CustomPlayerData::setValue("economy_migration_bet_seen", true);
    StatsManager::Instance()->LogCount("dialog", "new_economy_intro", trackingPhylum, "", "close", "click", 1);
    destroy(sceneObject());
    ToDoList::checkForNothingHappening();
}

} // namespace casino
