/*
 * Shows the gifted spins message and claims the spins whichever button is pressed. showDialog puts
 * the dialog on the to-do list, init hooks up the two buttons, and both delegates end in claim,
 * which asks the server for the spins and closes the dialog. The server's answer goes to
 * GiftedSpinsVipMultiplier::giftGrantCallback, a static function, so it does not need this dialog
 * to be still open.
 */
#include "store/vip/GiftedSpinsVipMultiplierMOTD.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/MOTDFramework.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "server/actions/PlayerAction.h"
#include "store/vip/GiftedSpinsVipMultiplier.h"
#include "ui/buttons/ButtonHandler.h"

namespace casino {

REGISTER_COMPONENT(GiftedSpinsVipMultiplierMOTD, DialogBase);

void GiftedSpinsVipMultiplierMOTD::describe(Description<GiftedSpinsVipMultiplierMOTD>& type)
{
    type.field("VIPGem", &GiftedSpinsVipMultiplierMOTD::VIPGem)
        .field("playButton", &GiftedSpinsVipMultiplierMOTD::playButton)
        .field("closeButton", &GiftedSpinsVipMultiplierMOTD::closeButton);
}

void GiftedSpinsVipMultiplierMOTD::showDialog(const std::string& motdKey)
{
    ToDoList::addDialog(TYPE_KEY, Dict::create(D::MOTD_KEY, motdKey));
}

void GiftedSpinsVipMultiplierMOTD::init()
{
    // Each delegate registered here has its matching removal in onDestroy; a button added to one
    // must be added to the other.
    if (playButton)
        playButton->registerEventDelegate({this, &GiftedSpinsVipMultiplierMOTD::playButtonDelegate});
    if (closeButton)
        closeButton->registerEventDelegate({this, &GiftedSpinsVipMultiplierMOTD::closeDelegate});
    // The sprite is picked by name from the player's level: a vipNewLevel of 3 asks for "VIP Icon
    // 3".
    if (VIPGem)
        VIPGem->setSpriteName(formatText("VIP Icon {0}", SlotsPlayer::instance()->vipNewLevel));
    MOTDFramework::markMotdSeen(dialogArgs);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view", 1);
}

void GiftedSpinsVipMultiplierMOTD::onDestroy()
{
    // The delegates hold a pointer to this dialog, so they are removed before the base tears it
    // down.
    if (playButton)
        playButton->unregisterEventDelegate({this, &GiftedSpinsVipMultiplierMOTD::playButtonDelegate});
    if (closeButton)
        closeButton->unregisterEventDelegate({this, &GiftedSpinsVipMultiplierMOTD::closeDelegate});
    DialogBase::onDestroy();
}

void GiftedSpinsVipMultiplierMOTD::claim(const char* family)
{
    // The callback is registered before the request is sent, so that the outcome event has a
    // handler when it arrives.
    Server::registerEventDelegate(
        GiftedSpinsVipMultiplier::OUTCOME_EVENT, &GiftedSpinsVipMultiplier::giftGrantCallback);
    PlayerAction::playGiftedVipFreeSpins();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", family, "click", 1);
    Dialog::close(this);
}

// The counts are the server's own: the play button reports "close" and the close button "view".
void GiftedSpinsVipMultiplierMOTD::playButtonDelegate(Shared<Dict>)
{
    claim("close");
}

void GiftedSpinsVipMultiplierMOTD::closeDelegate(Shared<Dict>)
{
    claim("view");
}

} // namespace casino
