#include "core/json/JSON.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "tests/support/DialogSamples.h"

namespace casino {

namespace {

/// The data of the game that the dialog falls back on in the lobby, with a pay table for each of two levels.
void addFallbackGame()
{
    SlotGameData::populateGame(JSON::parse(R"({"key_name": "oz00", "base_pay_table": "oz_pays_1", "symbols": [
        {"key_name": "WD", "name": "Wild", "description": "Stands in for any symbol.", "is_paytable_special": true},
        {"key_name": "BN", "name": "Bonus", "description": "Three start a bonus.", "is_paytable_special": true},
        {"key_name": "SC", "name": "Scatter", "description": "Pays anywhere.", "is_paytable_special": true},
        {"key_name": "M1", "is_paytable_special": true, "is_paytable_symbol": true}]})"));
    PayTable::populateAll({JSON::parse(R"({"key_name": "oz_pays_1", "line_wins": [
            {"id": 1, "symbol": "M1", "symbol_match_count": 3, "credits": 50},
            {"id": 2, "symbol": "M1", "symbol_match_count": 5, "credits": 250},
            {"id": 3, "symbol": "M2", "symbol_match_count": 5, "credits": 90},
            {"id": 4, "symbol": "M1", "symbol_match_count": 4, "credits": 100}]})"),
        JSON::parse(R"({"key_name": "oz_pays_2", "line_wins": [
            {"id": 1, "symbol": "M1", "symbol_match_count": 2, "credits": 7}]})")});
}

REGISTER_DIALOG_SAMPLE("paytables", [](GameTest&) {
    addFallbackGame();
    PaytablesDialog::showDialog();
});

using PaytablesTest = GameTest;

TEST_F(PaytablesTest, AGamesOwnPagesShowEachLevelAndAreKeptWhileScrolling)
{
    startToLobby();
    closeDialogs();
    addFallbackGame();
    Resources::put("test/PageSymbols2", DataNode::parse(R"({
        "extends": "Templates/Dialogs/Paytables/Game Pages/common/PageSymbols",
        "components": {"PaytableGlyphIndex": {"symbolLevel": 2, "isUsingSymbolCaching": true}}})"));
    Resources::put("Templates/Dialogs/Paytables/Games/oz00", DataNode::parse(R"({"components": {"PaytableDialogIndex": {
        "pages": ["@Templates/Dialogs/Paytables/Game Pages/common/PageSymbols", "@test/PageSymbols2",
                  "@Templates/Dialogs/Paytables/Game Pages/common/PageBonusSingle",
                  "@Templates/Dialogs/Paytables/Game Pages/common/PageCopyright"],
        "titleKeys": ["game_symbols", "game_symbols", "bonus_game", "legal"], "typeOffset": [0, 0, 0, 0],
        "copyrightTitleLoc": "terms_of_service", "copyrightBodyLoc": "age_sorry_message"}}})"));
    const auto turn = [this](const std::string& arrow, int pages) {
        for (int i = 0; i < pages; ++i) {
            tap("Paytables/" + arrow);
            seconds(1);
        }
    };

    PaytablesDialog::showDialog();
    seconds(1);
    const Ref<SceneObject> firstPage = find("PageSymbols");
    // The fourth special symbol has no special entry left, and so becomes an ordinary one.
    EXPECT_EQ(textOf("PageSymbols/Glyph0"), "5\n4\n3\n250\n100\n50");
    EXPECT_FALSE(isShown("PageSymbols/Glyph1"));

    turn("Next", 1);
    EXPECT_EQ(textOf("PageSymbols2/Glyph0"), "2\n7");
    turn("Next", 2);
    EXPECT_EQ(textOf("Paytables/Subhead"), "Legal");
    EXPECT_EQ(textOf("PageCopyright/Title"), "Terms");
    EXPECT_FALSE(firstPage->isActive());
    screenshot("paytable_legal.png");

    turn("Previous", 3);
    EXPECT_TRUE(firstPage->isActive());
    pressKey(KeyCode::Escape);
    seconds(1);
    EXPECT_FALSE(firstPage);
}

} // namespace

} // namespace casino
