/*
 * Shows the games that have both a key in SlotResourceMap and a LobbyGame as a grid of buttons
 * that load them. The list is built once, kept in a static and dropped on reset, while the filter
 * and the switches are applied to it again in every pass. gameButton() takes the label and the
 * colour from the game's resource data and passes a press to loadGame(), which makes sure of a
 * wager set before it changes the game state.
 */
#include "devtools/DevGUIMenuLobbyOnly.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "devtools/DevGUI.h"
#include "dialogs/GenericDialog.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/promotions/DoSomething.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "slots/data/SlotResourceData.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/data/SlotsWagerSets.h"
#include "ui/WidgetExt.h"

#include <algorithm>

namespace casino {

namespace {

constexpr float windowMargin = 60;
constexpr Color productionReady{0.7f, 0.7f, 1};
constexpr Color grey{0.5f, 0.5f, 0.5f};
constexpr Color missing{0.9f, 0.1f, 0.1f};

using GameStatus = SlotResourceData::GameStatus;

List<Shared<LobbyGame>> gamesOfTheResourceMap()
{
    List<std::string> keys;
    for (const auto& [key, data] : SlotResourceMap::map())
        keys.push_back(key);
    // Sorting puts the grid in order of key names, whatever order the map gives.
    std::ranges::sort(keys);
    List<Shared<LobbyGame>> found;
    for (const std::string& key : keys) {
        // A key without a lobby game is dropped here, so the list holds no null; drawGrid() relies
        // on that and uses each entry untested.
        if (const Shared<LobbyGame> game = LobbyGame::find(key))
            found.push_back(game);
    }
    return found;
}

void loadGame(const Shared<LobbyGame>& game)
{
    DevGUI::setIsActive(false);
    // Choosing the game that is already entered only closes the panel.
    if (GameState::isEntered(*game))
        return;
    WidgetExt::disableAllMouseInput();
    // This test stands before pushGame(), so a game without a wager set is never pushed; the
    // tester gets the reason in a dialog and in the log.
    if (!SlotsWagerSets::doesGameHaveWagerSet(game->keyName)) {
        const std::string error = "Missing Wager Set for: " + game->keyName
            + ". Disable \"Use new wager system\" from DevGUI Main tab to load this game.";
        logError(error);
        GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("error"), D::MESSAGE, error), true);
        return;
    }
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->showLobbyButton();
    // The order matters: Glb::loadGame() is not told which game to load, so the choice must be in
    // GameState before it is called.
    GameState::pushGame(game);
    Loading::show(Loading::LoadingTransactionTarget::GAME);
    Glb::loadGame();
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuLobbyOnly);
REGISTER_RESET(DevGUIMenuLobbyOnly);

void DevGUIMenuLobbyOnly::resetStaticClassData()
{
    // The next draw then builds the list anew from the lobby games known at that time, instead of
    // holding on to those from before the reset.
    games.reset();
}

void DevGUIMenuLobbyOnly::drawGuts()
{
    if (VOZCampaign::hasActiveInstance() && Gui::button("VOZ Lobby")) {
        DoSomething::now("voz_lobby");
        DevGUI::setIsActive(false);
    }
    {
        const Gui::Row row;
        Gui::label("Key Name Filter:");
        filter = trim(Gui::textField(filter));
    }
    Glb::allowOptimizedFlatSymbols = Gui::toggle(Glb::allowOptimizedFlatSymbols, "Allow Optimized Flat Symbols");
    // The second switch is offered only while the first is on; it keeps its value while hidden.
    if (Glb::allowOptimizedFlatSymbols) {
        Glb::loadOptimizedFlatSymbolsOvertime =
            Gui::toggle(Glb::loadOptimizedFlatSymbolsOvertime, "Load Optimized Flat Symbols Over Time");
    }
    showCommonNames = Gui::toggle(showCommonNames, "Show Common Names");
    showSymbolOptimizedGames = Gui::toggle(showSymbolOptimizedGames, "Show Symbol Optimized Games (OPT)");
    showUncheckedPortedGames = Gui::toggle(showUncheckedPortedGames, "Show Unchecked Ported Games (PORT)");
    drawGrid();
}

void DevGUIMenuLobbyOnly::drawGrid()
{
    // An empty list counts as built too, so if no game was found at the first draw, the grid stays
    // empty until a reset.
    if (!games)
        games = gamesOfTheResourceMap();
    // Common names make the labels longer, so the columns are halved. In a window 1260 wide, 1200
    // remain after the margin: four buttons of 300, or two of 600.
    const int columns = showCommonNames ? 2 : 4;
    const int buttonWidth = static_cast<int>(DevGUI::windowRect.width - windowMargin) / columns;
    const std::string wanted = toLower(filter);

    int shown = 0;
    std::optional<Gui::Row> row;
    row.emplace();
    for (const Shared<LobbyGame>& game : *games) {
        // Both names are searched without regard to case, even while common names are hidden, so a
        // button can match on a name that its label does not show.
        if (!filter.empty() && toLower(game->keyName + " " + game->name).find(wanted) == std::string::npos)
            continue;
        if (shown > 0 && shown % columns == 0 && shown < games->count()) {
            row.reset();
            row.emplace();
        }
        const Shared<SlotResourceData> data = SlotResourceMap::getData(game->keyName);
        // A game without resource data passes this test and appears as an error button, so that
        // the gap is noticed.
        if (data && data->gameStatus == GameStatus::PORT && !showUncheckedPortedGames)
            continue;
        gameButton(game, buttonWidth);
        // Only drawn buttons are counted, so games that the filter rejects leave no holes in a
        // row.
        ++shown;
    }
}

void DevGUIMenuLobbyOnly::gameButton(const Shared<LobbyGame>& game, int buttonWidth)
{
    // The label grows from the key outwards. A ported game with key "x1" and name "Fire Reels",
    // with both label switches on and optimized symbols, ends as "[Port] x1: Fire Reels (OPT)".
    std::string label = game->keyName;
    if (showCommonNames)
        label += ": " + game->name;
    if (showSymbolOptimizedGames && SlotResourceMap::isGameUsingOptimizedFlattenedSymbols(game->keyName))
        label += " (OPT)";

    const Shared<SlotResourceData> data = SlotResourceMap::getData(game->keyName);
    // Left unset for a status without a case of its own; such a game is told apart by its [DRAFT]
    // mark alone.
    std::optional<Color> color;
    if (!data) {
        color = missing;
        label = "[ERROR] " + label;
    } else {
        switch (data->gameStatus) {
        case GameStatus::PRODUCTION_READY:
            color = productionReady;
            break;
        case GameStatus::PRODUCTION_READY_REFACTORED:
            color = Color::yellow();
            break;
        case GameStatus::PRODUCTION_READY_POSSIBLY_REFACTORED:
            color = Color::green();
            break;
        case GameStatus::LICENSE_LAPSED:
            color = grey;
            label = "[LL] " + label;
            break;
        case GameStatus::PORT:
            color = Color::cyan();
            label = "[Port] " + label;
            break;
        default:
            label = "[DRAFT] " + label;
            break;
        }
    }

    if (!Gui::button(label, {.width = static_cast<float>(buttonWidth), .color = color}))
        return;
    // The error button can still be pressed, but without resource data nothing is loaded and only
    // the log tells why.
    if (data)
        loadGame(game);
    else
        logError("SlotResourceData is null for " + game->keyName);
}

} // namespace casino
