/*
 * Shows the machine that the player unlocks next and points the slide's tap at it. The slide's
 * action carries the state: init replaces it with the machine's own action, or empties it when
 * there is no machine, and update takes the empty action as the sign to remove the slide.
 * refreshAfterLevelUp puts the original action back and has the slide data prepared again.
 */
#include "features/promotions/carousel/CarouselPanelNextUnlock.h"

#include "app/player/SlotsPlayer.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

REGISTER_COMPONENT(CarouselPanelNextUnlock, CarouselPanelBase);

namespace {

// Null without a player or social member as well as when the search finds no machine; init treats
// these cases alike.
Shared<LobbyGame> nextGame()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    return player && player->socialMember ? LobbyGame::getNextUnlocked(player->socialMember->experienceLevel) : nullptr;
}

} // namespace

void CarouselPanelNextUnlock::describe(Description<CarouselPanelNextUnlock>& type)
{
    type.field("label", &CarouselPanelNextUnlock::label)
        .field("background", &CarouselPanelNextUnlock::background)
        .field("gameIcon", &CarouselPanelNextUnlock::gameIcon);
}

void CarouselPanelNextUnlock::refreshAfterLevelUp()
{
    // A designed slide keeps the action; past the last machine to unlock it has nothing to show, not even its picture.
    if (const Shared<CarouselData> designed = CarouselData::findActiveByAction(ACTION);
        designed && !designed->getIsValid())
        designed->deactivate();
    // The panel turns its slide's action into the machine's, so the slide is found by its type.
    for (const Shared<CarouselData>& slide : CarouselData::active) {
        if (slide->type != CarouselData::Type::NEXT_UNLOCK)
            continue;
        // Both ways out return at once, so the loop does not go on over a list that deactivate or
        // prepData may change. One slide of this type is handled per call.
        if (!slide->getIsValid())
            return slide->deactivate();
        slide->setAction(ACTION);
        return CarouselData::prepData();
    }
}

void CarouselPanelNextUnlock::init()
{
    shownGame = nextGame();
    if (!shownGame) {
        // The slide is not removed here; update does that once the slide is active.
        data->setAction("");
        return;
    }
    // An empty address keeps the template's background and goes on. A picture that fails to load
    // stops here, with the icon, label and action unchanged.
    if (!data->imageUrls[0].empty() && !loadCarouselImage(background, data->imageUrls[0]))
        return;
    loadTexture(gameIcon, SlotResourceMap::getLobbyImagePath(shownGame->groupInfo->keyName, shownGame->keyName));
    label->setText(Localize::textUpper("next_unlock_at_level_{0}", shownGame->unlockLevel()));
    // A machine with the key "abc" gives "game:abc". From here on a search for ACTION no longer
    // finds this slide.
    data->setAction("game:" + shownGame->keyName);
}

void CarouselPanelNextUnlock::update()
{
    if (data && data->isActive && data->action().empty())
        data->deactivate();
}

} // namespace casino
