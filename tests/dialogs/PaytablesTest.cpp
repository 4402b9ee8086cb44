#include "core/json/JSON.h"
#include "dialogs/paytables/PaytableBonus.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "media/art/BonusPicture.h"
#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/NameWords.h"
#include "platform/base/Strings.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/text/FieldGlyphs.h"
#include "platform/text/RichText.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/SpinPanel.h"
#include "store/CreditsEconomy.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/Layering.h"
#include "tests/support/ScreenRows.h"

#include <algorithm>
#include <map>

namespace casino {

namespace {

/// The data of the game that the dialog falls back on in the lobby, with a pay table for each of two levels.
void addFallbackGame()
{
    SlotGameData::populateGame(JSON::parse(R"({"key_name": "oz00", "base_pay_table": "oz_pays_1", "symbols": [
        {"key_name": "WD", "name": "Wild", "description": "Stands in for any symbol.", "is_paytable_special": true},
        {"key_name": "BN", "name": "Bonus", "description": "Three start a bonus.", "is_paytable_special": true},
        {"key_name": "SC", "name": "Scatter", "description": "Pays anywhere.", "is_paytable_special": true},
        {"key_name": "BN2", "name": "Bonus", "description": "Three start another.", "is_paytable_special": true},
        {"key_name": "BN3", "name": "Bonus", "description": "Three start a third.", "is_paytable_special": true},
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
    // The sixth special symbol has no special entry left, and so becomes an ordinary one; the five take two rows,
    // three above two, near full size, and the cards the room below them.
    EXPECT_EQ(textOf("PageSymbols/Glyph0"), "5\n4\n3\n250\n100\n50");
    EXPECT_FALSE(isShown("PageSymbols/Glyph1"));
    EXPECT_TRUE(showsText("Three start a third."));
    EXPECT_FLOAT_EQ(find("PageSymbols/Specials")->transform()->localScale().x, 0.95f);
    const auto areaOf = [](const std::string& path) { return screenAreaOf(find(path)).value_or(Bounds{}); };
    const Bounds first = areaOf("PageSymbols/Special0/Well");
    const Bounds fourth = areaOf("PageSymbols/Special3/Well");
    const Bounds fifth = areaOf("PageSymbols/Special4/Well");
    EXPECT_LT(fourth.max().y, first.min().y) << "The fourth entry starts a row of its own.";
    EXPECT_NEAR((fourth.center.x + fifth.center.x) / 2,
        first.center.x + (areaOf("PageSymbols/Special2/Well").center.x - first.center.x) / 2, 1)
        << "The short row stands in the middle.";
    EXPECT_LT(areaOf("PageSymbols/Glyph0/Card").max().y, fourth.min().y) << "A card lies over the entries.";
    EXPECT_GE(areaOf("PageSymbols/Glyph0/Card").min().y, areaOf("Paytables/View").min().y) << "A card is cut off.";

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

struct FeaturePage {
    const char* machine;
    int turns;
    const char* subhead;
    const char* words;
    const char* rows;
};

class PaytableFeatureTest : public GameTest, public testing::WithParamInterface<FeaturePage> {};

// What the lobby gives a machine beside its reels has a page after its bonus games, from the machine's own data:
// before, Tycoon's Wheel never named its three jackpots and Candy Parade never told of its sweet surprise. A machine
// of one jackpot is told of that one: Bullion's page spoke of "these jackpots".
TEST_P(PaytableFeatureTest, TheLobbysFeatureOfAMachineHasAPageAfterItsBonusGames)
{
    const FeaturePage& page = GetParam();
    startToLobby();
    openMachine(page.machine);
    PaytablesDialog::showDialog(true);
    seconds(1);
    for (int i = 0; i < page.turns; ++i) {
        tap("Paytables/Next");
        seconds(1);
    }
    EXPECT_EQ(textOf("Paytables/Subhead"), page.subhead);
    EXPECT_TRUE(containsText(textOf("PageFeature/Description"), page.words)) << textOf("PageFeature/Description");
    EXPECT_EQ(textOf("PageFeature/Rows"), page.rows);
    screenshot(std::string("paytable_feature_") + page.machine + ".png");
    tap("Paytables/Next");
    seconds(1);
    EXPECT_EQ(textOf("Paytables/Subhead"), "Legal") << "The legal page stays the last.";
}

INSTANTIATE_TEST_SUITE_P(Machines, PaytableFeatureTest,
    testing::Values(FeaturePage{"million01", 2, "Jackpots", "a bet of 3,000 or more plays for these jackpots",
                        "Tycoon Medium: from 500,000\nTycoon Large: from 5,000,000\nTycoon Grand: from 25,000,000"},
        FeaturePage{"gen08", 3, "Sweet Surprize", "Bet 3,000 or more", ""},
        FeaturePage{"bullion01", 2, "Jackpot", "a bet of 3,000 or more plays for this jackpot. It grows",
            "Vault Jackpot: from 20,000,000"}),
    [](const testing::TestParamInfo<FeaturePage>& info) { return std::string(info.param.machine); });

struct FeatureListPage {
    const char* machine;
    const char* rows;
};

class PaytableFeatureListTest : public GameTest, public testing::WithParamInterface<FeatureListPage> {};

// A base game's own features have a page right after the symbols, in the words that the server's data gives them:
// before, Timber Falls' and Candy Parade's respins were told nowhere on their pay tables.
TEST_P(PaytableFeatureListTest, TheBaseGamesFeaturesHaveAPageAfterTheSymbols)
{
    const FeatureListPage& page = GetParam();
    startToLobby();
    openMachine(page.machine);
    PaytablesDialog::showDialog(true);
    seconds(1);
    tap("Paytables/Next");
    seconds(1);
    EXPECT_EQ(textOf("Paytables/Subhead"), "Features");
    EXPECT_EQ(textOf("PageFeatureList/Title"), "In the base game");
    EXPECT_EQ(textOf("PageFeatureList/Rows"), page.rows);
    screenshot(std::string("paytable_features_") + page.machine + ".png");
    tap("Paytables/Next");
    seconds(1);
    EXPECT_EQ(textOf("Paytables/Subhead"), "Bonus game") << "The bonus games follow.";
}

INSTANTIATE_TEST_SUITE_P(Machines, PaytableFeatureListTest,
    testing::Values(FeatureListPage{"bev02",
                        "When one forest animal, \U0001F9AB, \U0001F98C, \U0001F43B or \U0001F989, covers reels 3 and "
                        "4, it locks on every cell where it stands and you get 3 locking respins. Each one of that "
                        "animal that lands in a respin locks too. Every respin pays its line wins, and a line pays "
                        "only from reel 1, so the locked animals win once reels 1 and 2 show them or a wild too."},
        FeatureListPage{"gen08",
            "When \U0001F36D fills reels 1 and 5, those reels hold while the others spin again 3 times, and each "
            "\U0001F36D that lands turns wild and sticks.\n\nWhen \U0001F36B fills reels 1 and 5, 1 to 3 other cells "
            "turn wild.\n\nWhen \U0001F9C1 fills reels 1 and 5, reels 2, 3 and 4 turn into one giant wild and "
            "the other reels spin again once."},
        FeatureListPage{"pb01",
            "Every spin shows a sign beside the reels: \u00d72, \u00d73, \u00d74 or \u00d710 multiplies every line "
            "win of exactly four symbols by its number, and WILDS turns some \U0001F989 and \U0001F33E wild before "
            "the wins."}),
    [](const testing::TestParamInfo<FeatureListPage>& info) { return std::string(info.param.machine); });

// Where a machine draws a symbol of its own, its pay table's words show that drawing where they name the symbol by its
// emoji, as the reels do: before, Canyon Blast's features told of a stock firecracker beside the reels' crate of TNT.
// Where they name the symbol in words, they draw no picture after them, which at the text's height read as a stray
// mark: Cupid's Quiver's bow as a ")".
TEST_F(PaytablesTest, TheWordsOfAPageShowTheMachinesDrawingOfASymbolTheyName)
{
    startToLobby();
    const auto openFeatures = [&](const char* machine) {
        openMachine(machine);
        PaytablesDialog::showDialog(true);
        seconds(1);
        tap("Paytables/Next");
        seconds(1);
        ASSERT_EQ(textOf("Paytables/Subhead"), "Features");
    };
    const auto picturesDrawn = [&] {
        DrawList list;
        find("PageFeatureList/Rows")->component<RichText>()->draw(list);
        List<std::string> pictures;
        for (const DrawList::Item& item : list.items()) {
            if (item.texture && !FieldGlyphs::holds(item.texture) && !pictures.contains(item.texture->name))
                pictures.push_back(item.texture->name);
        }
        return pictures;
    };
    const auto themeOf = [](const char* machine) {
        return SymbolFrame::themed(
            Resources::data(std::string("machines/") + machine + "/machine")->get("theme"), machine);
    };

    openFeatures("gen08");
    screenshot("paytable_drawn_symbols_gen08.png");
    ASSERT_TRUE(containsText(textOf("PageFeatureList/Rows"), "When \U0001F36D fills reels 1 and 5"))
        << textOf("PageFeatureList/Rows");
    const DataNode candy = themeOf("gen08");
    List<std::string> painted;
    for (const char* symbol : {"M1", "M2", "M3"}) {
        painted.push_back(SymbolArt::textureOf(candy, symbol));
        EXPECT_TRUE(containsText(painted.back(), "art/gen08/symbols/")) << painted.back();
    }
    const List<std::string> drawn = picturesDrawn();
    EXPECT_EQ(drawn.count(), 3) << join(drawn, ", ");
    for (const std::string& picture : drawn) {
        EXPECT_TRUE(
            std::ranges::any_of(painted, [&](const std::string& painting) { return picture.starts_with(painting); }))
            << picture << " is none of the lollipop's, chocolate bar's and cupcake's paintings.";
    }
    closeDialogs();
    returnToLobby();

    // The crate that opens Canyon Blast's line is named as its drawing is named, its abbreviation in capitals, and
    // the line draws no picture at all.
    openFeatures("rir03");
    screenshot("paytable_named_symbols_rir03.png");
    const std::string drawing = themeOf("rir03")["symbol_drawings"]["TW"].asString();
    const NameWords drawings(Resources::data("server/drawing_names")->get("settings").get("drawing_names"));
    EXPECT_EQ(drawings.wordsOf(drawing.substr(drawing.find_last_of('/') + 1)), "TNT crate");
    EXPECT_EQ(
        textOf("PageFeatureList/Rows"), "The TNT crate turns wild where it lands, and turns other cells wild with it.");
    EXPECT_EQ(picturesDrawn(), List<std::string>{});
}

// A machine whose features show its symbols' pictures away from the reels showed its pay table's wild and bonus by the
// bare picture, without the burst and word that they wear on the reels.
TEST_F(PaytablesTest, AMachineThatShowsItsSymbolsPicturesKeepsItsSpecialsBurstAndWord)
{
    startToLobby();
    for (const char* machine : {"gravenna01", "grandma01"}) {
        openMachine(machine);
        PaytablesDialog::showDialog(true);
        seconds(1);
        screenshot(std::string("paytable_specials_") + machine + ".png");
        const Ref<SceneObject> dialog = find("Paytables");
        ASSERT_TRUE(dialog) << machine;
        const Ref<SceneObject> burst = dialog->findDescendant("Burst");
        ASSERT_TRUE(burst && burst->isActive()) << machine << ": no burst on the pay table";
        EXPECT_GT(pixelsShownBy({burst}), 0) << machine;
        closeDialogs();
        returnToLobby();
    }
}

// A special symbol's words stand inside its well with room to spare on every side, however long they run: Savanna
// Splash's wild ran down onto the well's bottom edge, and it and Midnight Matinee's bonus out to its right one; the
// text still shrinks no further than a size that reads.
TEST_F(PaytablesTest, ALongDescriptionOfASpecialSymbolKeepsClearOfItsWellsEdges)
{
    constexpr float margin = 12;
    startToLobby();
    int checked = 0;
    for (const char* machine : {"ani04", "osa02", "oz00", "duckdyn02"}) {
        openMachine(machine);
        PaytablesDialog::showDialog(true);
        seconds(1);
        screenshot(std::string("paytable_long_specials_") + machine + ".png");
        for (int i = 0; i < 5; ++i) {
            const Ref<SceneObject> special = find("PageSymbols/Special" + std::to_string(i));
            if (!special || !special->isActive())
                continue;
            const Ref<RichText> text = special->find("Description")->component<RichText>();
            const Vec3 well = special->find("Well")->transform()->localScale() / 2;
            Bounds printed = text->bounds();
            printed.center += text->transform()->localPosition();
            const std::string which = std::string(machine) + " " + text->plainText();
            EXPECT_LE(printed.max().y, well.y - margin) << which;
            EXPECT_GE(printed.min().y, -well.y + margin) << which;
            EXPECT_LE(printed.max().x, well.x - margin) << which;
            EXPECT_GE(text->fontSize(), 20) << which;
            // Nor do they run up into the title.
            const Ref<RichText> title = special->find("Title")->component<RichText>();
            Bounds heading = title->bounds();
            heading.center += title->transform()->localPosition();
            EXPECT_LE(printed.max().y, heading.min().y) << which;
            ++checked;
        }
        closeDialogs();
        returnToLobby();
    }
    EXPECT_GE(checked, 8);
}

// A bonus's picture much wider than tall, as the chopper chase's six cars in a row, lies across the top of its page
// with its name and words under it, each inside the well and clear of the others, its cars a ninth of the well wide;
// beside the words, the row stood a fortieth wide. The next page's square board of targets stands beside its words.
TEST_F(PaytablesTest, AWidePictureLiesAcrossItsPageAboveItsWords)
{
    startToLobby();
    openMachine("t201");
    PaytablesDialog::showDialog(true);
    seconds(1);
    const auto shownEntry = [](const std::string& name) -> Ref<SceneObject> {
        for (const Ref<PaytableBonus>& entry : find("Paytables")->componentsInChildren<PaytableBonus>()) {
            if (entry->sceneObject()->find("Title")->component<RichText>()->plainText() == name)
                return entry->sceneObject();
        }
        return nullptr;
    };
    const auto areaOf = [](const Ref<SceneObject>& piece) { return screenAreaOf(piece).value_or(Bounds{}); };
    for (int page = 0; page < 6 && !shownEntry("Chopper Chase"); ++page) {
        tap("Paytables/Next");
        seconds(1);
    }
    const Ref<SceneObject> chase = shownEntry("Chopper Chase");
    ASSERT_TRUE(chase);
    screenshot("paytable_wide_picture_t201.png");
    const Bounds well = areaOf(chase->find("Well"));
    const Bounds picture = areaOf(chase->find("Picture"));
    const Bounds title = areaOf(chase->find("Title"));
    const Bounds words = areaOf(chase->find("Description"));
    EXPECT_GT(picture.size.x, well.size.x * 0.85f);
    EXPECT_NEAR(picture.size.x / picture.size.y, 4, 0.1f);
    EXPECT_GT(picture.min().y, title.max().y) << "The name stands under the picture.";
    EXPECT_GT(title.min().y, words.max().y) << "The words stand under the name.";
    for (const Bounds& piece : {picture, title, words}) {
        EXPECT_GE(piece.min().x, well.min().x);
        EXPECT_LE(piece.max().x, well.max().x);
        EXPECT_GE(piece.min().y, well.min().y);
        EXPECT_LE(piece.max().y, well.max().y);
    }
    const float car = BonusPicture::boardOf("t201", "t201_challenge_1").shown.side * picture.size.x;
    EXPECT_GT(car, well.size.x / 9);

    tap("Paytables/Next");
    seconds(1);
    const Ref<SceneObject> targets = shownEntry("Helicopter Targets");
    ASSERT_TRUE(targets);
    const Bounds square = areaOf(targets->find("Picture"));
    EXPECT_NEAR(square.size.x, square.size.y, 1);
    EXPECT_LT(square.max().x, areaOf(targets->find("Description")).min().x) << "The targets stand beside their words.";
}

// A symbol's picture fills its card as the picture of a machine of five reels does, however small the reels' cells: on
// a machine of four games its picture counted the bare square that every symbol is made from, a unit wide, and showed
// at the size of a cell of twenty reels in a row.
TEST_F(PaytablesTest, ASymbolsPictureFillsItsCardWhateverTheSizeOfTheReelsCells)
{
    startToLobby();
    std::map<std::string, float> filled;
    for (const char* machine : {"com06", "rhw02"}) {
        openMachine(machine);
        PaytablesDialog::showDialog(true);
        seconds(1);
        const Ref<SceneObject> symbol = find("PageSymbols/Glyph0/Symbol");
        const std::optional<Bounds> picture = screenAreaOf(symbol ? symbol->findDescendant("Icon") : nullptr);
        const std::optional<Bounds> card = screenAreaOf(find("PageSymbols/Glyph0/Card"));
        ASSERT_TRUE(picture && card) << machine;
        filled[machine] = picture->size.x / card->size.x;
        screenshot(std::string("paytable_fill_") + machine + ".png");
        closeDialogs();
        returnToLobby();
    }
    EXPECT_GT(filled["com06"], 0.4f);
    EXPECT_NEAR(filled["rhw02"], filled["com06"], filled["com06"] * 0.2f);
}

} // namespace

} // namespace casino

namespace casino {

// The pays are those of the player's bet, as the server pays a line at it: at three times the smallest bet, three
// flamingos of Savanna Splash pay 900 where their pay table says 300. A bet changed under the open dialog shows at
// once, and the dialog says which bet it is.
TEST_F(PaytablesTest, ThePaysAreThoseOfThePlayersBetAndFollowItsChanges)
{
    startToLobby();
    openMachine("ani04");
    waitUntilIdle();
    const Shared<SlotGameData> data = SlotGameData::find("ani04");
    ASSERT_TRUE(data);
    const Shared<PayTable> table = PayTable::find(data->basePayTable);
    ASSERT_TRUE(table);
    std::map<int, int64_t> flamingos;
    for (const PayTable::LineWin& win : table->lineWins.values()) {
        if (win.symbol == "F5")
            flamingos[win.symbolMatchCount] = win.credits;
    }
    ASSERT_EQ(flamingos[3], 300) << "The table's pay of three flamingos, for its smallest bet";
    const auto shownFor = [&](int64_t times) {
        std::string rows;
        for (auto count = flamingos.rbegin(); count != flamingos.rend(); ++count)
            rows += std::to_string(count->first) + "\n";
        for (auto count = flamingos.rbegin(); count != flamingos.rend(); ++count)
            rows += CreditsEconomy::convertCredits(count->second * times) + "\n";
        return rows.substr(0, rows.size() - 1);
    };
    const auto showsFlamingos = [&](int64_t times) {
        for (int i = 0; i < 12; ++i) {
            const std::string glyph = "PageSymbols/Glyph" + std::to_string(i);
            if (isShown(glyph) && textOf(glyph) == shownFor(times))
                return true;
        }
        return false;
    };

    const int64_t smallest = SpinPanel::instance()->wagerList.front();
    while (SpinPanel::betAmount() < 3 * smallest)
        tap("Bet Up");
    ASSERT_EQ(SpinPanel::betAmount(), 3 * smallest);
    tap("Bar/Paytable");
    seconds(1.5);
    EXPECT_TRUE(showsFlamingos(3)) << shownFor(3);
    EXPECT_TRUE(showsText("900"));
    EXPECT_EQ(textOf("Paytables/Bet"), "Pays at your bet of " + CreditsEconomy::convertCredits(3 * smallest));
    screenshot("paytable_at_the_bet.png");

    SpinPanel::instance()->clickBetDown();
    SpinPanel::instance()->clickBetDown();
    frames(2);
    ASSERT_EQ(SpinPanel::betAmount(), smallest);
    EXPECT_TRUE(showsFlamingos(1)) << shownFor(1);
    EXPECT_EQ(textOf("Paytables/Bet"), "Pays at your bet of " + CreditsEconomy::convertCredits(smallest));
}

} // namespace casino
