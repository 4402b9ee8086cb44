/*
 * Builds the options of the main, VIP and VOZ lobbies from the LoLa lobby data. populateAll
 * creates the three lobbies and runs the displays of each source lobby through the filters, which
 * turn a display into an option or drop it by returning null. A display marked as normal gives an
 * unpinned option, and the others are pinned, which happens in the main lobby alone. The early
 * access game goes in before the displays and the fillers after them, since fillers only make up a
 * shortfall. organizeOptions runs last, when the lists are complete.
 */
#include "lobby/data/LobbyOption.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "features/promotions/DoSomething.h"
#include "lobby/MainLobby.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LoLaAction.h"
#include "lobby/data/LoLaGame.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LoLaLobbyDisplay.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/Pinned.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotResourceData.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

namespace {

// Takes the place of the display's own sort order for an early access game.
constexpr int EARLY_ACCESS_SORT_ORDER = -1;

Shared<LobbyOption> optionOf(const Shared<LobbyGame>& game)
{
    const auto option = makeShared<LobbyOption>();
    option->name = game->keyName;
    option->game = game;
    return option;
}

// A game without xp passes the visibility test; only an xp that is present and not visible hides
// it. VIP early access games are turned down because the VIP room gets its early access game from
// addEarlyAccessGame.
bool mayShow(const LobbyGame& game, const List<std::string>& shutdownList)
{
    if (!game.isActive || game.isVIPEarlyAccess || (game.xp && !game.xp->isVisible))
        return false;
    if (game.isDeluxe && !ExperimentWrapper::DeluxeGames::isInExperiment())
        return false;
    return game.isAllowedLicense() && !shutdownList.contains(game.keyName) && game.isEnabledForLobby();
}

// The VOZ test comes first, so a VOZ game is judged by that flag alone, whatever isVIPGame says.
// For the rest, being a VIP game must match being in the VIP lobby: a VIP game in MAIN compares
// true with false and is logged and refused.
bool belongsIn(const LobbyGame& game, LobbyInfo::Type lobby)
{
    if (game.isVOZGame)
        return lobby == LobbyInfo::Type::VOZ;
    if (game.isVIPGame() == (lobby == LobbyInfo::Type::VIP))
        return true;
    if (game.isVIPGame())
        logWarning("VIP game is in a non-VIP lobby in LoLa data. Ignoring: " + game.keyName);
    else
        logWarning("Non-VIP game is in the VIP lobby in LoLa data. Ignoring: " + game.keyName);
    return false;
}

// Null tells addDisplays to skip the display. The resources are looked up before the filters, so a
// game that lacks them is logged even if it would have been hidden anyway.
Shared<LobbyOption> makeGameOption(
    const LoLaLobbyDisplay& display, LobbyInfo::Type lobby, const List<std::string>& shutdownList)
{
    const Shared<LobbyGame> game = display.game->game;
    const Shared<SlotResourceData> resources = SlotResourceMap::getData(game->keyName);
    if (!resources) {
        logWarning("Could not find SlotResourceData for game " + game->keyName);
        return nullptr;
    }
    if (!mayShow(*game, shutdownList) || !belongsIn(*game, lobby))
        return nullptr;
    if (!game->lolaGame) {
        logWarning("Game " + game->keyName + " has no lolaGame data for LobbyOption.");
        return nullptr;
    }

    const Shared<LobbyOption> option = optionOf(game);
    // Tall tiles take their art from the game, the others from the slot resources.
    const bool isTall = game->isVOZGame || lobby == LobbyInfo::Type::VIP;
    option->imageFilename = isTall ? game->lobbyImagePath() : resources->lobbyImageFilename;
    option->sortOrder = game->isEarlyAccessGame() ? EARLY_ACCESS_SORT_ORDER : display.sortOrder;
    return option;
}

// Also stores the image path in the display, which is why the display is not const: pin reads it
// from there and replaces it only for options that have a game.
Shared<LobbyOption> makeActionOption(LoLaLobbyDisplay& display)
{
    const Shared<LoLaAction> action = display.action;
    if (!action) {
        logWarning("LoLaLobbyDisplay object has no game and no action!");
        return nullptr;
    }
    if (!DoSomething::getIsValidToSurface(action->action))
        return nullptr;

    const auto option = makeShared<LobbyOption>();
    option->type = LobbyOption::Type::ACTION;
    option->name = action->action;
    option->action = action->action;
    option->imageFilename = action->imagePath;
    display.pinnedLobbyImageFilename = action->imagePath;
    return option;
}

/// Pin columns count from 1 and run on across the pages.
void pin(const LobbyOption& option, LoLaLobbyDisplay& display, LobbyInfo& lobby)
{
    // Subtracting 1 first keeps the last column of a page on that page. If a row had 4 spots,
    // column 4 would give page 0 and x 3, and column 5 page 1 and x 0.
    display.pinnedPage = (display.pinColumn - 1) / MainLobby::MAIN_BUTTON_SPOTS_PER_ROW;
    display.pinnedX = (display.pinColumn - 1) % MainLobby::MAIN_BUTTON_SPOTS_PER_ROW;
    display.pinnedY = 0;
    display.pinnedShape = "1X2";
    if (option.game)
        display.pinnedLobbyImageFilename = option.game->lobbyImagePath(display.pinnedShape);

    // The placement goes on a copy, so the option passed in stays unpinned.
    const Shared<LobbyOption> copy = option.copy();
    copy->isPinned = true;
    copy->pinned = makeShared<Pinned>();
    copy->pinned->page = display.pinnedPage;
    copy->pinned->x = display.pinnedX;
    copy->pinned->y = display.pinnedY;
    copy->pinned->setShape(display.pinnedShape);
    copy->pinned->imageFilename = display.pinnedLobbyImageFilename;
    lobby.addPinnedOption(copy);
    lobby.allLobbyOptions.push_back(copy);
}

// The lobby type decides both which games pass and whether a display that is not a normal option
// can be pinned; outside the main lobby such a display adds nothing.
void addDisplays(const LoLaLobby& source, LobbyInfo& lobby, const List<std::string>& shutdownList)
{
    for (const Shared<LoLaLobbyDisplay>& display : source.displays) {
        const auto option =
            display->game ? makeGameOption(*display, lobby.type, shutdownList) : makeActionOption(*display);
        if (!option)
            continue;
        if (display->isNormalOption)
            lobby.addUnpinnedOption(option);
        else if (lobby.type == LobbyInfo::Type::MAIN)
            pin(*option, *display, lobby);
    }
}

void addEarlyAccessGame(LobbyInfo& vipRoom)
{
    const Shared<LobbyGame> game = LobbyGame::vipEarlyAccessGame;
    if (!game)
        return;
    const Shared<LobbyOption> option = optionOf(game);
    option->sortOrder = EARLY_ACCESS_SORT_ORDER;
    // The option is added even without slot resources, but then it gets no image filename here.
    if (SlotResourceMap::getData(game->keyName))
        option->imageFilename = game->lobbyImagePath();
    vipRoom.addUnpinnedOption(option);
}

// Adds nothing if the minimum is already met. With 3 options and a minimum of 5 it would add 2.
// The loop ends because each added filler raises the unpinned count.
void addVipFillers(LobbyInfo& vipRoom)
{
    while (vipRoom.unpinnedOptions.count() < LobbyOption::MIN_VIP_CABINETS_JXT) {
        const auto filler = makeShared<LobbyOption>();
        filler->type = LobbyOption::Type::VIP_COMING_SOON;
        filler->imageFilename = LobbyOption::VIP_COMING_SOON_IMAGE_PATH;
        vipRoom.addUnpinnedOption(filler);
    }
}

} // namespace

void LobbyOption::populateAll(const OrderedMap<std::string, Shared<SlotResourceData>>&)
{
    // Needs the login data to be loaded, as the list of games to hide comes from it.
    const List<std::string> shutdownList = split(Data::login->getString("shutdown_list"), ',');
    const auto main = LobbyInfo::create(LobbyInfo::Type::MAIN);
    const auto vip = LobbyInfo::create(LobbyInfo::Type::VIP);
    const auto voz = LobbyInfo::create(LobbyInfo::Type::VOZ);

    addEarlyAccessGame(*vip);
    // A source that is neither the VIP nor the VOZ lobby feeds the main one, so several sources
    // can end up there.
    for (const auto& [key, source] : LoLaLobby::all) {
        if (source == LoLaLobby::vip)
            addDisplays(*source, *vip, shutdownList);
        else
            addDisplays(*source, source == LoLaLobby::voz ? *voz : *main, shutdownList);
    }
    addVipFillers(*vip);

    for (const Shared<LobbyInfo>& lobby : {main, vip, voz})
        lobby->organizeOptions();
}

} // namespace casino
