/*
 * Draws the tools for the machine being played, looking the base game up again in each pass. The
 * key buttons go through gameKeyButton(), which colours them by what the game would force and
 * passes a press to the game's touchKey(). The jackpot buttons are drawn without a base game too,
 * and check what they need when pressed. The speed slider writes straight into the machine's data,
 * and the outcome text is a shared static that can be read and mailed here.
 */
#include "devtools/DevGUIMenuInGameOnly.h"

#include "app/GameState.h"
#include "core/json/JSON.h"
#include "devtools/DevGUI.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "platform/base/Format.h"
#include "platform/gui/Gui.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

namespace {

constexpr float gap = 10;
constexpr Color fakeMessageBlue{0, 0.5f, 1};
constexpr float slowestSpeed = 1;
constexpr float fastestSpeed = 10000;

/// A winner made up for testers, in the form the server gives.
Shared<JSON> fakeWinner(const std::string& jackpotKey)
{
    // The doubled braces are escapes that formatText turns into single ones, so only {0} is
    // replaced: for "pjp_pool_7" the text ends in "jackpot_key": "pjp_pool_7"}.
    return JSON::parse(formatText(R"({{"first_name": "Rudmer", "last_name": "Thesselby", "fbid": "100004237765891",
        "credits": "1234", "jackpot_key": "{0}"}})",
        jackpotKey));
}

void showFakeJackpotWin(const std::string& jackpotKey)
{
    const Shared<ProgressiveJackpot> jackpot = ProgressiveJackpot::find(jackpotKey);
    const Held<Overlay> overlay = Overlay::instance();
    // A pool that this build does not know, or one that no machine shows, would have no place in the overlay.
    if (!jackpot || !jackpot->game || !jackpot->game->progressiveJackpots.contains(jackpot)) {
        logError("There is no jackpot " + jackpotKey + " of a machine to show as won.");
    } else if (!overlay || !overlay->jackpotMystery) {
        logError("There is no jackpot panel to show " + jackpotKey + " in.");
    } else {
        overlay->jackpotMystery->showMultiProgressiveWinner(jackpot, fakeWinner(jackpotKey));
    }
    // The panel closes on failure as well, so a tester who then sees no win finds the reason in
    // the log.
    DevGUI::setIsActive(false);
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuInGameOnly);

void DevGUIMenuInGameOnly::drawGuts()
{
    // A bonus or a load has no base game to ask about its keys.
    if (SlotBaseGame::instance()) {
        drawKeyRows();
        drawMysteryGiftRows();
    }
    Gui::space(gap);
    drawJackpotRow();
    drawSpeedAndOutcome();
}

void DevGUIMenuInGameOnly::drawKeyRows()
{
    for (const auto& row : keyRows) {
        const Gui::Row keys;
        for (const KeyButton& key : row) {
            // A null character marks an unused place, which fills up the second row of the table
            // to five entries.
            if (key.character)
                gameKeyButton(key.character, key.code);
        }
    }
}

// Needs a base game, which it uses without a test; drawGuts() calls it only after finding one.
void DevGUIMenuInGameOnly::drawMysteryGiftRows()
{
    const Shared<SlotGameData> data = SlotBaseGame::instance()->slotGameData;
    if (!data || data->mysteryGiftForcedOutcomeData.empty())
        return;
    // There are four key strings and four key codes, so with six forced gifts only the first four
    // get a button. Without this limit the index would run past both arrays.
    const int count = std::min<int>(data->mysteryGiftForcedOutcomeData.count(), 4);
    // The optional lets one row end and the next begin inside the loop: gifts 0 and 1 share the
    // first row, gifts 2 and 3 the second.
    std::optional<Gui::Row> row;
    row.emplace();
    for (int i = 0; i < count; ++i) {
        if (i == 2) {
            row.reset();
            row.emplace();
        }
        const Shared<JSON>& entry = data->mysteryGiftForcedOutcomeData[i];
        const std::string label =
            mysteryGiftForcedOutcomeKeyStrings[i] + " (" + entry->getString("pay_table_set_key_name", "") + ")";
        // An entry with an id below 1 gets no button but still uses up its index, so the gifts
        // after it keep their own keys.
        if (entry->getInt("id") >= 1)
            gameKeyButton(label, mysteryGiftForcedOutcomeKeyCodes[i]);
    }
}

void DevGUIMenuInGameOnly::drawJackpotRow()
{
    const Gui::Row row;
    if (Gui::button("Progressive Medium Win"))
        showFakeJackpotWin("pjp_pool_7");
    if (Gui::button("Progressive Large Win"))
        showFakeJackpotWin("pjp_pool_6");
}

void DevGUIMenuInGameOnly::drawSpeedAndOutcome()
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const Shared<SlotGameData> data = game ? game->slotGameData : nullptr;
    if (!data)
        return;
    {
        const Gui::Row row;
        // The data holds the speed as a share of the symbol height, while the slider works on the
        // product. With a height of 200, a stored 2.5 shows as 500, and moving the slider to 1000
        // stores 5.
        const float speed = data->spinMovementNormal * static_cast<float>(data->symbolHeight);
        Gui::label(formatText("Spin Speed {0}", static_cast<int64_t>(speed)), {.width = scaled(130)});
        const float chosen = Gui::slider(speed, slowestSpeed, fastestSpeed, {.width = scaled(150)});
        // A height of 0 cannot be divided by, so the stored speed is then left alone.
        if (data->symbolHeight != 0)
            data->spinMovementNormal = chosen / static_cast<float>(data->symbolHeight);
    }
    Gui::label("");
    Gui::label("Outcome String");
    drawEmailButtonGuts("Email Outcome", [this] { handleEmailClick(); });
    // Shown only: what is typed into it is not kept.
    Gui::textArea(slotOutcomeString, {.height = scaled(200)});
}

void DevGUIMenuInGameOnly::gameKeyButton(const std::string& character, KeyCode keyCode)
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    // White means that the key forces nothing, green that it forces an outcome, and blue that the
    // forced outcome carries a fake server message.
    std::optional<Color> color = Color::white();
    if (game && game->checkForcedOutcomes(character))
        color = game->hasFakeServerMessageInForcedOutcomes(character) ? fakeMessageBlue : Color::green();
    // The button is drawn even without a game; the test after it only keeps the press from
    // reaching a null one.
    if (Gui::button(character + " Key", {.color = color}) && game)
        game->touchKey(keyCode);
}

void DevGUIMenuInGameOnly::handleEmailClick()
{
    const std::string subject = GameState::game() ? "Outcome for " + GameState::game()->keyName : "Outcome for";
    sendDebugEmail(subject, slotOutcomeString);
}

} // namespace casino
