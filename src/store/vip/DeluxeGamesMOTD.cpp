/*
 * Shows a full-screen announcement of the deluxe games, illustrated by the first game in the list.
 * showDialog downloads two textures and init places them by their position in that request. Both
 * buttons close the dialog and count the click, and the visit button then opens the VIP room.
 */
#include "store/vip/DeluxeGamesMOTD.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

REGISTER_COMPONENT(DeluxeGamesMOTD, DialogBase);

namespace {

void countDeluxe(const std::string& family, const std::string& genus)
{
    StatsManager::Instance()->LogCount("dialog", "deluxe_games", "", "", family, genus);
}

} // namespace

void DeluxeGamesMOTD::describe(Description<DeluxeGamesMOTD>& type)
{
    type.field("background", &DeluxeGamesMOTD::background)
        .field("gameIcon", &DeluxeGamesMOTD::gameIcon)
        .method("visitClicked", &DeluxeGamesMOTD::visitClicked)
        .method("closeClicked", &DeluxeGamesMOTD::closeClicked);
}

void DeluxeGamesMOTD::showDialog(const std::string& motdKey)
{
    if (LobbyGame::deluxeGames.empty()) {
        logWarning("No deluxe games found to show on the MOTD.");
        return;
    }
    const Shared<LobbyGame>& first = LobbyGame::deluxeGames.front();
    // A game without a group still gets an image path, built with an empty group name.
    const std::string group = first->groupInfo ? first->groupInfo->keyName : "";
    // The order is a contract with init, which reads index 0 as the background and index 1 as the
    // game's icon.
    Dialog::instance()->showDialogAfterDownloadingTextures(TYPE_KEY,
        List<std::string>{BACKGROUND_PATH, SlotResourceMap::getLobbyImagePath(group, first->keyName, "")},
        Dict::create(D::MOTD_KEY, motdKey), false, false);
}

void DeluxeGamesMOTD::init()
{
    textureToRenderer(background, getDownloadedTexture(0));
    textureToRenderer(gameIcon, getDownloadedTexture(1));
    countDeluxe("", "view");
    MOTDFramework::markMotdSeen(dialogArgs);
}

// The back button runs closeClicked, so it is counted just like a press on the close button.
void DeluxeGamesMOTD::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &DeluxeGamesMOTD::closeClicked});
}

void DeluxeGamesMOTD::visitClicked()
{
    Dialog::close();
    countDeluxe("visit_vip_room", "click");
    DoSomething::now("vip_room");
}

void DeluxeGamesMOTD::closeClicked()
{
    Dialog::close();
    countDeluxe("close", "click");
}

} // namespace casino
