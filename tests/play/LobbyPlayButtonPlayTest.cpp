#include "app/GameState.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/DuvaVuVuMOTD.h"
#include "features/campaigns/VOZLobby.h"
#include "features/levelup/LevelUpDialog.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "server/actions/PlayerAction.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenRows.h"

namespace casino {

namespace {

class LobbyPlayButtonPlayTest : public GameTest {
public:
    /// The machines of the tiles that say PLAY: neither their lock nor a notice stands over that button.
    static List<std::string> machinesThatSayPlay(bool onlyShown)
    {
        List<std::string> keys;
        for (const Ref<LobbyOptionButton>& tile :
            MainLobby::jxt()->sceneObject()->componentsInChildren<LobbyOptionButton>()) {
            const Shared<LobbyGame> game = tile->option ? tile->option->game : nullptr;
            const Ref<SceneObject> object = tile->sceneObject();
            if (!game || !isShownUnder(object, "Body/Base") || isShownUnder(object, "Body/Lock")
                || isShownUnder(object, "Body/Notice") || isPlayCovered(object))
                continue;
            const std::optional<Bounds> area = screenAreaOf(object->find("Body/Base"));
            if (!onlyShown || (area && area->max().x > 0 && area->min().x < static_cast<float>(Screen::width())))
                keys.push_back(game->keyName);
        }
        return keys;
    }

    /// Presses each tile that says PLAY, as a tap on it does once it is scrolled into the window, and sees its machine.
    void expectEachPlayToOpenItsMachine(bool onlyShown)
    {
        const List<std::string> keys = machinesThatSayPlay(onlyShown);
        EXPECT_FALSE(keys.empty()) << "The lobby shows no PLAY.";
        for (const std::string& key : keys) {
            Ref<LobbyOptionButton> pressed;
            for (const Ref<LobbyOptionButton>& tile :
                MainLobby::jxt()->sceneObject()->componentsInChildren<LobbyOptionButton>()) {
                if (tile->option && tile->option->game && tile->option->game->keyName == key)
                    pressed = tile;
            }
            ASSERT_TRUE(pressed) << key << "'s tile has gone from the lobby.";
            pressed->sceneObject()->sendMessage("OnClick");
            // A machine with a jackpot or a gift asks for the bet first, and its smallest one opens it.
            seconds(1);
            if (Dialog::currentTypeKey().ends_with("select_bet")) {
                waitFor("the bets", [] { return isShown("Sizer/Bets/Bet 0") && !Dialog::isAnimating(); });
                tap("Sizer/Bets/Bet 0");
            }
            waitFor(
                "the machine that " + key + "'s PLAY opens",
                [&] { return GameState::gameKey() == key && isMachineIdle(); }, 30);
            returnToLobby();
            closeDialogs();
        }
    }

    static bool isShownUnder(const Ref<SceneObject>& tile, const std::string& part)
    {
        const Ref<SceneObject> found = tile->find(part);
        return found && found->isActive();
    }

    /// Whether another plate, such as a lock's level or a way to unlock the machine, stands over the tile's PLAY.
    static bool isPlayCovered(const Ref<SceneObject>& tile)
    {
        const Ref<SceneObject> play = tile->find("Body/Base/Plate");
        const std::optional<Bounds> playArea = play ? screenAreaOf(play) : std::nullopt;
        for (const Ref<Transform>& part : tile->componentsInChildren<Transform>()) {
            const Ref<SceneObject> plate = part->sceneObject();
            if (plate->name() != "Plate" || plate == play
                || plate->transform()->parent()->sceneObject()->name() == "Header")
                continue;
            const std::optional<Bounds> area = screenAreaOf(plate);
            if (!playArea || (area && !areApart(*area, *playArea)))
                return true;
        }
        return false;
    }
};

// Every tile of the lobby whose button says PLAY opens its machine at the tap: one that cannot, such as a machine that
// our other app opens, says why on its tile before the press, where its PLAY had led to that app.
TEST_F(LobbyPlayButtonPlayTest, EveryPlayShownOpensItsMachine)
{
    startToLobby();
    closeDialogs();
    seconds(1);
    expectEachPlayToOpenItsMachine(false);

    // A later player, to whom the first screen's tiles are open.
    LevelUpDialog::isDevLevelUp = true;
    PlayerAction::addLevels(198);
    seconds(3);
    closeDialogs();
    expectEachPlayToOpenItsMachine(true);
}

/// A dialog's button and where its press must lead: the machine it names, or, for a button that leads elsewhere, the
/// words that say so.
struct DialogPlay {
    std::string type;
    std::string button;
    std::string machine;
    std::string label;
    bool (*reached)();
};

// A dialog's PLAY opens the machine that the dialog offers; a button that leads anywhere else says where, where it had
// read PLAY NOW over the Emerald Road's lobby and over the welcome's way back to the lobby, and the
// likely-to-lapse progress's Play Now! had only closed over the lobby. The sneak preview's PLAY opens the machine
// that it lets the player try before its level.
TEST_F(LobbyPlayButtonPlayTest, EveryDialogsPlayOpensItsMachine)
{
    // Those that lead to no machine come last, the road's lobby at the very end.
    const List<DialogPlay> dialogs = {
        {"game_unlocked_simple_zizu", "Sizer/Play", "reef01", "", nullptr},
        {"daily_challenge_motd", "Sizer/Begin", "orchard01", "", nullptr},
        {"likely_to_lapse_status", "Sizer/Play", "orchard01", "", nullptr},
        {"sneak_preview_motd", "Sizer/Play", "kite01", "", nullptr},
        {"intro_welcome", "Sizer/Ok", "", "PICK A MACHINE", [] { return GameState::isMainLobby(); }},
        {DuvaVuVuMOTD::DIALOG_KEY, "Sizer/Ok", "", "SEE THE ROAD", [] { return bool(VOZLobby::instance()); }},
    };
    // The sneak preview offers a machine above the player's level for a while.
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"sneak_preview": {"enabled": "true"}}},
        "live_data": {"SNEAK_PREVIEW_START_DATE": 1000000000, "SNEAK_PREVIEW_END_DATE": 2000000000},
        "machines": {"kite01": {"lobby": {"unlock_mode": "sneak_preview"}}}})"));
    startToLobby();
    closeDialogs();
    for (const DialogPlay& row : dialogs) {
        SCOPED_TRACE(row.type);
        // Each is met as the one prompt of an arrival at the lobby.
        ToDoList::beginArrival();
        if (const DialogSample sample = dialogSamples().valueOr(row.type))
            sample(*this);
        else
            DuvaVuVuMOTD::showDialog("motd_new_voz");
        waitFor("the dialog " + row.type,
            [&] { return Dialog::currentTypeKey() == row.type && !Dialog::isAnimating() && isShown(row.button); });
        const std::string label = textOf(row.button);
        screenshot("dialog_play/" + row.type + ".png");
        tap(row.button);
        if (row.machine.empty()) {
            EXPECT_EQ(label, row.label);
            waitFor("where " + row.type + "'s " + label + " leads",
                [&] { return row.reached() && Dialog::currentTypeKey() != row.type; });
            continue;
        }
        EXPECT_TRUE(toLower(label).starts_with("play")) << label;
        seconds(1);
        if (Dialog::currentTypeKey().ends_with("select_bet")) {
            waitFor("the bets", [] { return isShown("Sizer/Bets/Bet 0") && !Dialog::isAnimating(); });
            tap("Sizer/Bets/Bet 0");
        }
        waitFor(
            "the machine that " + row.type + "'s " + label + " opens",
            [&] { return GameState::gameKey() == row.machine && isMachineIdle(); }, 30);
        returnToLobby();
        closeDialogs();
    }
}

} // namespace

} // namespace casino
