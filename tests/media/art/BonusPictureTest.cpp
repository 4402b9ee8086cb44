#include "media/art/BonusPicture.h"
#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/text/Emoji.h"
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace casino {
namespace {

using platform::Image;
using platform::Texture;
using BonusPictureTest = SceneTest;

/// What a board's hidden picks show where its recipe names no cover: the gift box of the kit's pick boards.
constexpr const char* HIDDEN_PICK = "art/pick_gift#c8324a";

/// How much of a picture, shrunk to `side` of the page's picture about (x, y), the page shows as it is: the share of
/// its solid pixels that the page has in about their colour.
/// A cover painted on a page shows at least this share of its own pixels where the test looks: where six picks stand in
/// a row, each a seventh of the page wide, the edge lost to where a pixel rounds takes a tenth of it.
constexpr float COVER_SHOWN = 0.85f;

/// How much of `texture`, painted `side` wide about (`x`, `y`), shows on the page; with a `hole`, a share of the side,
/// only what lies outside a square of that side in its middle is counted, as a frame's rim around its symbol.
float shownShareOf(const Image& page, const std::string& texture, float x, float y, float side, float hole = 0)
{
    const int pixels = static_cast<int>(std::lround(side * page.width()));
    const Image picture = Texture::find(texture)->image().resized({pixels, pixels});
    const int left = static_cast<int>(std::lround(x * page.width())) - pixels / 2;
    const int top = static_cast<int>(std::lround(y * page.height())) - pixels / 2;
    const auto isInHole = [&](int at) { return std::abs(2 * at - pixels) < hole * static_cast<float>(pixels); };
    int solid = 0;
    int shown = 0;
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            const platform::Pixel own = picture.at(column, row);
            if (own.a < 255 || (isInHole(column) && isInHole(row)))
                continue;
            ++solid;
            const platform::Pixel there = page.at(left + column, top + row);
            shown += std::abs(own.r - there.r) + std::abs(own.g - there.g) + std::abs(own.b - there.b) < 48;
        }
    }
    return solid == 0 ? 0.0f : static_cast<float>(shown) / solid;
}

// A bonus's page draws the machine's symbols as its reels do: Polar Nights' free spins show its own caribou and
// walrus beside its bonus symbol, as its painting where the machine draws one and as the stock emoji where it does not.
TEST_F(BonusPictureTest, ADrawnSymbolShowsItsPaintingAndAStockOneItsEmoji)
{
    const DataNode theme = SymbolFrame::themed(Resources::data("machines/polar01/machine")->get("theme"), "polar01");
    ASSERT_FALSE(theme["symbol_drawings"]["M2"].asString().empty());
    const bool isBonusDrawn = !theme["symbol_drawings"]["BN"].asString().empty();
    const Shared<Texture> page = Texture::tryFind("Games/any/polar01/Images/polar01_free_spins_paytable");
    ASSERT_TRUE(page);
    const Image& picture = page->image();

    struct Place {
        const char* symbol;
        float x, y, side;
        bool isDrawn;
    };
    for (const Place& place : {Place{"M2", 0.17f, 0.64f, 0.21f, true}, Place{"M3", 0.83f, 0.64f, 0.21f, true},
             Place{"BN", 0.5f, 0.46f, 0.36f, isBonusDrawn}}) {
        const std::string emoji = theme["symbols"][place.symbol].asString();
        const float emojiShown = shownShareOf(picture, emoji, place.x, place.y, place.side);
        if (!place.isDrawn) {
            EXPECT_GT(emojiShown, 0.9f) << place.symbol << " keeps its emoji";
            continue;
        }
        const float paintingShown = shownShareOf(
            picture, SymbolArt::textureOf(theme, place.symbol), place.x, place.y, place.side * SymbolArt::MARGIN);
        EXPECT_GT(paintingShown, 0.8f) << place.symbol << " shows the machine's painting";
        EXPECT_LT(emojiShown, 0.6f) << place.symbol << " shows no stock " << emoji;
    }
}

// Where a machine's theme lacks the symbol that a bonus's picture stands in its middle, beside it or under its covers,
// a drawing of the house's takes its place: a stock gift, bell, clover, star or crown stood there.
TEST_F(BonusPictureTest, ASymbolThatTheThemeLacksShowsADrawingOfTheHouse)
{
    Resources::put("machines/lacking01/machine", DataNode::parse(R"({"theme": {"symbols": {}}, "bonuses": [
        {"type": "wheel", "name": "lacking01_wheel", "slices": [{"credits": 1}, {"credits": 2}]},
        {"type": "free_spins", "name": "lacking01_free_spins", "spins": 8},
        {"type": "pickem", "name": "lacking01_pickem", "rounds": [[{"credits": 1}]]},
        {"type": "scatter", "name": "lacking01_scatter", "prizes": [{"credits": 1}]}]})"));
    for (const auto& [bonus, drawing] : {std::pair{"lacking01_wheel", "art/pick_gift#c8324a"},
             std::pair{"lacking01_free_spins", "art/pick_gift#c8324a"},
             std::pair{"lacking01_free_spins", "art/rewards/xp_star"}, std::pair{"lacking01_pickem", "art/coin"},
             std::pair{"lacking01_scatter_3", "art/rewards/xp_star"}}) {
        const List<std::string> pieces = BonusPicture::piecesOf("lacking01", bonus);
        ASSERT_FALSE(pieces.empty()) << bonus;
        EXPECT_TRUE(pieces.contains(std::string(drawing))) << bonus << " shows " << drawing;
        EXPECT_TRUE(Texture::tryFind(drawing)) << drawing;
        for (const std::string& piece : pieces)
            EXPECT_FALSE(platform::Emoji::isSymbol(piece)) << bonus << " paints the stock " << piece;
    }
}

/// How much of the pick at `at` shows `cover`: a drawing as it is, and one of the machine's symbols, named by its
/// emoji, as its painting, which is drawn a quarter wider for its rim.
float coverShownAt(const Image& page, const std::string& key, const std::string& cover, const BonusPicture::Place& at)
{
    const float side = at.side * 2 / 3;
    const DataNode theme = SymbolFrame::themed(Resources::data("machines/" + key + "/machine")->get("theme"), key);
    for (const auto& [symbol, emoji] : theme["symbols"].members()) {
        if (emoji.asString() == cover && !theme["symbol_drawings"][symbol].asString().empty())
            return shownShareOf(page, SymbolArt::textureOf(theme, symbol), at.x, at.y, side * SymbolArt::MARGIN);
    }
    return shownShareOf(page, cover, at.x, at.y, side);
}

// A bonus that the server deals as a wheel but the machine plays as a pick shows a board of picks on its page, as its
// player meets it: Cyclone Fields' rows of apples, hats and corn, where Sunflower Fairground's wheel stays a wheel. A
// board covers its picks as it does in play: Cyclone Fields' with its apples, the comics' with their strips and their
// characters, the revue's with its curtains, where each showed the kit's gift boxes. Clocktower Climb's trip around
// the globe picks one of five landmarks in each city, and its page shows them, where it showed a wheel, and so do the
// same trip's pages of the other machines of the series, where they still drew a wheel of slices.
TEST_F(BonusPictureTest, AWheelPlayedAsAPickShowsABoard)
{
    // Each of these is picked from a board, a row of doors or cards, or a table of prizes, and the comic strips'
    // jackpots are knocked off a board; the last three spin, and show no cover.
    const char* const spins = nullptr;
    for (const auto& [name, cover] : {std::pair{"oz03/oz03_challenge", "🍎"},
             std::pair{"bev02/bev02_rerode_feast_wheel", "art/bev02/bonus/bear_head"},
             std::pair{"com01/com_common", "art/com01/bonus/strip_hero"},
             std::pair{"com01/com01_common_progressive_t1", "art/com01/bonus/hero_smile"},
             std::pair{"com02/com02_common_progressive_t1", "💂"},
             std::pair{"com02/com_common", "art/com02/bonus/drill_sergeant"},
             std::pair{"com03/com03_picking", "art/com03/bonus/cell_lock"}, std::pair{"gen01/gen01_challenge", "🍅"},
             std::pair{"gen02/gen02_challenge", "🐟"}, std::pair{"grumpy01/grumpy01_pickem", "🥫"},
             std::pair{"mm01/mm01_dancer_wheel", "art/curtain"}, std::pair{"moon01/moon01_pickem_wheel", "🍪"},
             std::pair{"nitwicks01/nitwicks01_pickem_wheel", "art/nitwicks01/bonus/dinner_cloche"},
             std::pair{"qorvex02/qorvex02_pickem_wheel", "art/qorvex02/bonus/luck_gateway"},
             std::pair{"rhw01/rhw01_pickem_wheel", "art/rhw01/bonus/pit_phone"},
             std::pair{"ruru03/ruru03_portal", "art/ruru03/bonus/booth_bottle"},
             std::pair{"ruru01/ruru01_challenge", "art/ruru01/bonus/boutique_lipstick"},
             std::pair{"wow03/wow_atg", "art/wow01/symbols/liberty"},
             std::pair{"wow04/wow_atg", "art/wow01/symbols/liberty"},
             std::pair{"wow01/wow_atg", "art/wow01/symbols/liberty"},
             std::pair{"wow02/wow_atg", "art/wow01/symbols/liberty"}, std::pair{"oz01/oz01_challenge", spins},
             std::pair{"ruru01/ruru_common_wheel", spins}, std::pair{"t201/t2_common_wheel", spins}}) {
        const std::string key = std::string(name).substr(0, std::string(name).find('/'));
        const std::string bonus = std::string(name).substr(key.size() + 1);
        const Shared<Texture> page = Texture::tryFind("Games/any/" + key + "/Images/" + bonus + "_paytable");
        ASSERT_TRUE(page) << name;
        const BonusPicture::Board board = BonusPicture::boardOf(key, bonus);
        ASSERT_EQ(board.hidden.empty(), !cover) << name;
        if (!cover)
            continue;
        const BonusPicture::Place& first = board.hidden[0];
        EXPECT_GT(coverShownAt(page->image(), key, cover, first), COVER_SHOWN) << name;
        EXPECT_LT(shownShareOf(page->image(), HIDDEN_PICK, first.x, first.y, first.side * 2 / 3), 0.5f) << name;
    }
}

// A pick's page turns up what that pick holds among the covers its player picks: each of Firework Bazaar's stalls
// shows the creature of the wheel's slice that opens it among the bazaar's paper lanterns, Knockwood Hall's cellar
// shoot a shell among its oil bubbles, the getaway drum's pools the character that the slice's sprite names, and
// Buttercup's bonus the outlaw's bow that leads on, not the machine's top symbol, a gator that its board never holds.
// The chopper chase turns up the chopper that sends the player up among its cars, and the helicopter's targets the
// pilot who collects them, where both showed the machine's aviator shades. Baobab Harvest's drums turn up the snake
// that ends the harvest, where they showed a rhino that its board never holds. The Yellow Brick Road's ladder is dealt
// as the emeralds of its rounds with the Emerald City turned up, where it showed the crystal ball of the free spins.
TEST_F(BonusPictureTest, APickShowsWhatItHoldsAmongItsCovers)
{
    const DataNode bazaar = SymbolFrame::themed(Resources::data("machines/gen21/machine")->get("theme"), "gen21");
    const std::string lantern = SymbolArt::textureOf(bazaar, "M2");
    const DataNode chase = SymbolFrame::themed(Resources::data("machines/t201/machine")->get("theme"), "t201");
    struct Page {
        const char* name;
        std::string found;
        std::string cover;
    };
    for (const Page& page : {Page{"gen21/Images/gen21_common_pickem_4", SymbolArt::textureOf(bazaar, "M1"), lantern},
             Page{"gen21/Images/gen21_common_pickem_3", "art/gen21/bonus/lion_dance", lantern},
             Page{"gen21/Images/gen21_common_pickem_5", "art/gen21/bonus/moon_rabbit", lantern},
             Page{"bev01/Images/bev01_challenge", "art/bev01/bonus/hall_shell", "art/bev01/bonus/oil_bubble"},
             Page{"t201/Images/t201_pickem_1", "art/t201/bonus/sheriff", "art/t201/bonus/sheriff_star"},
             Page{"t201/Images/t201_challenge_1", "art/t201/symbols/police_chopper", "art/t201/bonus/car_red"},
             Page{"t201/Images/t201_helicopter", "art/t201/bonus/pilot", SymbolArt::textureOf(chase, "BN")},
             Page{"osa03/Images/osa03_challenge", "art/osa03/bonus/snake", "art/osa03/bonus/drum"},
             Page{"oz02/Images/oz_ybr", "art/oz01/bonus/emerald_city", "art/oz00/symbols/emerald_cut"}}) {
        const Shared<Texture> picture = Texture::tryFind(std::string("Games/any/") + page.name + "_paytable");
        ASSERT_TRUE(picture) << page.name;
        const std::string name = page.name;
        const BonusPicture::Board board =
            BonusPicture::boardOf(name.substr(0, name.find('/')), name.substr(name.rfind('/') + 1));
        ASSERT_FALSE(board.hidden.empty()) << page.name;
        // A picture fills two thirds of its pick, and a symbol's painting a quarter more, for its rim.
        const auto shownAt = [&](const std::string& texture, const BonusPicture::Place& at) {
            const float side = at.side * 2 / 3 * (texture.starts_with("symbols/") ? SymbolArt::MARGIN : 1.0f);
            return shownShareOf(picture->image(), texture, at.x, at.y, side);
        };
        const BonusPicture::Place& hidden = board.hidden[0];
        EXPECT_GT(shownAt(page.found, board.shown), 0.8f) << page.name;
        EXPECT_GT(shownAt(page.cover, hidden), 0.8f) << page.name;
        EXPECT_LT(shownAt(HIDDEN_PICK, hidden), 0.5f) << page.name;
    }
    const Shared<Texture> buttercup = Texture::tryFind("Games/any/pb01/Images/pb01_paytable");
    ASSERT_TRUE(buttercup);
    const BonusPicture::Place shown = BonusPicture::boardOf("pb01", "pb01").shown;
    const DataNode marsh = SymbolFrame::themed(Resources::data("machines/pb01/machine")->get("theme"), "pb01");
    EXPECT_GT(
        shownShareOf(buttercup->image(), "art/pb01/bonus/outlaw_bow", shown.x, shown.y, shown.side * 2 / 3), 0.8f);
    EXPECT_LT(shownShareOf(buttercup->image(), SymbolArt::textureOf(marsh, "M1"), shown.x, shown.y,
                  shown.side * 2 / 3 * SymbolArt::MARGIN),
        0.5f);
}

// A board that names nothing it holds turns up what its picks show for credits: the kit's coin among Lantern Festival's
// lanterns and Lost Luggage's suitcases, and the lit lantern that the temple's board gives its coins, where the first
// two stood their machine's top symbol, a doll pair and a detective that no pick holds. Kitty Climb turns up the spray
// bottle that its words say ends the climb, where its cat stood among the yarn. The falling sharks turn up the shark
// that the chainsaw cuts open for a multiplier, where they stood a coin among the sharks.
TEST_F(BonusPictureTest, ABoardThatNamesNoPrizeTurnsUpWhatItsPicksShow)
{
    for (const auto& [key, bonus, found] :
        {std::tuple{"lantern01", "lantern01_challenge", "art/coin"}, std::tuple{"mtm01", "mtm01_pickem", "art/coin"},
            std::tuple{"wow06", "wow06_challenge", "art/wow06/bonus/lit_lantern"},
            std::tuple{"purrwick01", "purrwick01_challenge", "art/purrwick01/bonus/spray_bottle"},
            std::tuple{"shark01", "shark01_pickem", "art/shark01/bonus/sunken_coins"},
            std::tuple{"shark01", "shark01_sharks", "art/shark01/bonus/shark_bones"}}) {
        const Shared<Texture> page =
            Texture::tryFind(std::string("Games/any/") + key + "/Images/" + bonus + "_paytable");
        ASSERT_TRUE(page) << bonus;
        const BonusPicture::Board board = BonusPicture::boardOf(key, bonus);
        ASSERT_FALSE(board.hidden.empty()) << bonus;
        const BonusPicture::Place& shown = board.shown;
        EXPECT_GT(shownShareOf(page->image(), found, shown.x, shown.y, shown.side * 2 / 3), 0.8f) << bonus;
        const DataNode theme =
            SymbolFrame::themed(Resources::data(std::string("machines/") + key + "/machine")->get("theme"), key);
        EXPECT_LT(shownShareOf(page->image(), SymbolArt::textureOf(theme, "M1"), shown.x, shown.y,
                      shown.side * 2 / 3 * SymbolArt::MARGIN),
            0.5f)
            << bonus << " turns up its top symbol";
        const std::string cover = BonusPicture::coversOf(key, bonus)[0];
        EXPECT_GT(coverShownAt(page->image(), key, cover, board.hidden[0]), COVER_SHOWN) << bonus;
    }
}

// A board's page deals as many picks as the board does, in its columns where the recipe gives them: the express's
// three strongboxes in one row, Butterfly Glade's sixteen butterflies in four rows of four, the cook-off's first nine
// cloches in three rows, and Treasure Map's twelve dig marks; each page showed six. A wheel played as a pick deals a
// pick for each slice: the feast's three guests, the cauldron's four ingredients, the six apples of Cyclone Fields'
// first row; or as many as its screen does, in its rows: the revue's five curtains and the bridal shop's five stalls
// in one row, the phantom's lair six items a stage where its wheel has five kinds. The crossword deals the twelve
// letter tiles of its screen, in rows of three, where its page showed six.
TEST_F(BonusPictureTest, ABoardsPageDealsAsManyPicksAsTheBoard)
{
    struct Deal {
        const char* key;
        const char* bonus;
        int items;
        int rows;
    };
    for (const Deal& deal : {Deal{"gen27", "gen27_strongbox", 3, 1}, Deal{"gen07", "gen07_pickem", 16, 4},
             Deal{"hot01", "hot01_challenge", 9, 3}, Deal{"ee01", "ee01_pickem", 12, 3},
             Deal{"bev02", "bev02_rerode_feast_wheel", 3, 1}, Deal{"gen01", "gen01_challenge", 4, 2},
             Deal{"oz03", "oz03_challenge", 6, 1}, Deal{"mm01", "mm01_dancer_wheel", 5, 1},
             Deal{"bride01", "bride01_stall_wheel", 5, 1}, Deal{"com06", "com06_challenge", 6, 2},
             Deal{"qorvex04", "qorvex04_crossword", 12, 4}, Deal{"t201", "t201_challenge_1", 6, 1},
             Deal{"wow03", "wow_atg", 5, 1}, Deal{"osa05", "osa05_pickem", 14, 2}}) {
        const BonusPicture::Board board = BonusPicture::boardOf(deal.key, deal.bonus);
        EXPECT_EQ(board.hidden.count() + 1 + board.turned.count(), deal.items) << deal.bonus;
        std::set<int> rows;
        for (const BonusPicture::Place& place : board.hidden)
            rows.insert(static_cast<int>(std::lround(place.y * 100)));
        EXPECT_EQ(static_cast<int>(rows.size()), deal.rows) << deal.bonus;
        // Every pick lies whole on the picture, clear of the others; a side is of the picture's width, and a wide
        // picture is `aspect` times wider than tall.
        List<BonusPicture::Place> all = board.hidden;
        all.push_back(board.shown);
        all.append(board.turned);
        for (const BonusPicture::Place& place : all) {
            const float high = place.side * board.aspect;
            // On a wide picture a row's picks stand together, a quarter of a pick apart at most, rather than strewn
            // across its width: Waterhole Wilds' two rows of seven stood a column's width apart.
            float nearest = 1;
            for (const BonusPicture::Place& other : all) {
                if (&other != &place && std::abs(place.y - other.y) < 1e-4f)
                    nearest = std::min(nearest, std::abs(place.x - other.x));
            }
            if (board.aspect > 1 && nearest < 1)
                EXPECT_LE(nearest, place.side * 1.25f + 1e-4f) << deal.bonus;
            EXPECT_GE(place.x - place.side / 2, 0.0f) << deal.bonus;
            EXPECT_LE(place.x + place.side / 2, 1.0f) << deal.bonus;
            EXPECT_GE(place.y - high / 2, 0.0f) << deal.bonus;
            EXPECT_LE(place.y + high / 2, 1.0f) << deal.bonus;
            for (const BonusPicture::Place& other : all) {
                if (&other != &place)
                    EXPECT_TRUE(std::abs(place.x - other.x) >= place.side || std::abs(place.y - other.y) >= high)
                        << deal.bonus;
            }
        }
        // The page paints a frame for every pick, and each hidden one shows the board's own cover, as wide as the
        // board is laid out.
        const Shared<Texture> page =
            Texture::tryFind(std::string("Games/any/") + deal.key + "/Images/" + deal.bonus + "_paytable");
        ASSERT_TRUE(page) << deal.bonus;
        EXPECT_EQ(page->width(), static_cast<int>(std::lround(page->height() * board.aspect))) << deal.bonus;
        const List<std::string> covers = BonusPicture::coversOf(deal.key, deal.bonus);
        ASSERT_EQ(covers.count(), board.hidden.count()) << deal.bonus;
        for (int index = 0; index < board.hidden.count(); ++index) {
            const BonusPicture::Place& place = board.hidden[index];
            EXPECT_GT(coverShownAt(page->image(), deal.key, covers[index], place), COVER_SHOWN) << deal.bonus;
            EXPECT_LT(shownShareOf(page->image(), HIDDEN_PICK, place.x, place.y, place.side * 2 / 3), 0.5f)
                << deal.bonus;
        }
    }
}

// A board whose screen deals covers of several kinds shows them in the screen's order, and a recipe that names what
// more than one pick holds turns the others up at the board's end: the chopper chase's red, blue and police cars and
// its pickup stand about the chopper that sends the player on, turned up where its taxi stands, and the roadblock that
// ends the chase, where its van stands. Its page showed one red car five times beside the machine's aviator shades.
TEST_F(BonusPictureTest, ABoardOfSeveralCoversDealsThemInTheScreensOrder)
{
    EXPECT_EQ(BonusPicture::coversOf("t201", "t201_challenge_1"),
        (List<std::string>{"art/t201/bonus/car_red", "art/t201/bonus/car_blue", "art/t201/bonus/car_police",
            "art/t201/bonus/car_pickup"}));
    const BonusPicture::Board chase = BonusPicture::boardOf("t201", "t201_challenge_1");
    ASSERT_EQ(chase.turned.count(), 1);
    EXPECT_GT(chase.turned[0].x, chase.hidden.back().x) << "The roadblock ends the row.";
    const Shared<Texture> page = Texture::tryFind("Games/any/t201/Images/t201_challenge_1_paytable");
    ASSERT_TRUE(page);
    const BonusPicture::Place& end = chase.turned[0];
    EXPECT_GT(shownShareOf(page->image(), "art/t201/symbols/road_barrier", end.x, end.y, end.side * 2 / 3), 0.8f);
    EXPECT_EQ(
        BonusPicture::coversOf("gen27", "gen27_strongbox"), List<std::string>(2, "art/gen27/bonus/express_strongbox"));
}

// Each of a machine's free spins that stacks its reels with one major shows that major beside the bonus symbol, so
// Dragon Egg Hoard's Fire, Ice, Wizard and Ranger Free Spins, whose whole strips stand their hero four high, no longer
// show one picture four times. Variants of one title, which share one page, show every variant's major: Potion Free
// Spins told of the wizard, the frog, the lizard and the serpent over a wizard on both sides, and the Arena's four
// beasts showed the first alone.
TEST_F(BonusPictureTest, FreeSpinsOfStackedReelsShowTheMajorTheyStack)
{
    const auto themeOf = [](const std::string& key) {
        return SymbolFrame::themed(Resources::data("machines/" + key + "/machine")->get("theme"), key);
    };
    const DataNode ee03 = themeOf("ee03");
    for (const char* major : {"M1", "M2", "M3", "M4"}) {
        const Shared<Texture> page =
            Texture::tryFind(std::string("Games/any/ee03/Images/ee03_gifting_") + major + "_paytable");
        ASSERT_TRUE(page) << major;
        const std::string painting = SymbolArt::textureOf(ee03, major);
        for (const float x : {0.17f, 0.83f})
            EXPECT_GT(shownShareOf(page->image(), painting, x, 0.64f, 0.21f * SymbolArt::MARGIN), 0.8f) << major;
    }
    // Three variants stand one a side and the third under the spins' symbol: Canoe Free Spins stood two on the left
    // and one on the right.
    const DataNode canoe = themeOf("gen25");
    const Shared<Texture> canoes = Texture::tryFind("Games/any/gen25/Images/gen25_gifting_M1_paytable");
    ASSERT_TRUE(canoes);
    for (const auto& [major, x, y, side] : {std::tuple{"M1", 0.17f, 0.64f, 0.32f},
             std::tuple{"M2", 0.83f, 0.64f, 0.32f}, std::tuple{"M3", 0.5f, 0.845f, 0.26f}}) {
        EXPECT_GT(
            shownShareOf(canoes->image(), SymbolArt::textureOf(canoe, major), x, y, side * 21 / 32 * SymbolArt::MARGIN),
            0.8f)
            << "gen25 " << major;
    }
    for (const char* key : {"gravenna04", "gen06"}) {
        const DataNode theme = themeOf(key);
        const Shared<Texture> page =
            Texture::tryFind(std::string("Games/any/") + key + "/Images/" + key + "_gifting_M1_paytable");
        ASSERT_TRUE(page) << key;
        // Two a side, the first two on the left.
        const std::map<std::string, std::pair<float, float>> places = {
            {"M1", {0.15f, 0.48f}}, {"M2", {0.15f, 0.80f}}, {"M3", {0.85f, 0.48f}}, {"M4", {0.85f, 0.80f}}};
        const std::string frame = SymbolFrame::textureOf(theme, true);
        for (const auto& [major, at] : places) {
            EXPECT_GT(shownShareOf(page->image(), SymbolArt::textureOf(theme, major), at.first, at.second,
                          0.26f * 21 / 32 * SymbolArt::MARGIN),
                0.8f)
                << key << " " << major;
            // The burst behind the spins' symbol reaches the upper pair, and passes behind their frames' rims.
            EXPECT_GT(shownShareOf(page->image(), frame, at.first, at.second, 0.26f, 0.7f), 0.9f)
                << key << " " << major;
        }
    }
}

// Marsh Embers' free spins, reached through its books, show their rat in the middle of their page, where they wore the
// book of the choice that leads to them and its page's very picture.
TEST_F(BonusPictureTest, FreeSpinsWithAPictureOfTheirOwnShowItAndNotTheirTrigger)
{
    const Shared<Texture> spins = Texture::tryFind("Games/any/pb01/Images/pb01_freespin_paytable");
    const Shared<Texture> books = Texture::tryFind("Games/any/pb01/Images/last_reel_effect_portal_paytable");
    ASSERT_TRUE(spins && books);
    EXPECT_GT(shownShareOf(spins->image(), "art/pb01/bonus/marsh_rat", 0.5f, 0.46f, 0.36f), 0.8f);
    const DataNode marsh = SymbolFrame::themed(Resources::data("machines/pb01/machine")->get("theme"), "pb01");
    const std::string book = SymbolArt::textureOf(marsh, "BN");
    EXPECT_GT(shownShareOf(books->image(), book, 0.5f, 0.46f, 0.36f * SymbolArt::MARGIN), 0.8f) << "the choice's book";
    EXPECT_LT(shownShareOf(spins->image(), book, 0.5f, 0.46f, 0.36f * SymbolArt::MARGIN), 0.6f);
}

// The three gods' free spins of the Temple of Three Gods each show their own god's drawing, where all three wore the
// amphora of the choice that leads to them (and Zeus's bolt is no longer the spins' wild, which all three share).
TEST_F(BonusPictureTest, EachGodsFreeSpinsShowTheirGod)
{
    const DataNode temple = SymbolFrame::themed(Resources::data("machines/wow05/machine")->get("theme"), "wow05");
    const std::string amphora = SymbolArt::textureOf(temple, "BN");
    for (const auto& [bonus, god] : {std::pair{"wow05_gifting_5_spin", "art/wow05/symbols/zeus_bolt"},
             std::pair{"wow05_gifting_7_spin", "art/wow05/symbols/sea_trident"},
             std::pair{"wow05_gifting_9_spin", "art/wow05/symbols/medusa"}}) {
        const Shared<Texture> page = Texture::tryFind(std::string("Games/any/wow05/Images/") + bonus + "_paytable");
        ASSERT_TRUE(page) << bonus;
        const float side = 0.36f * SymbolArt::MARGIN;
        EXPECT_GT(shownShareOf(page->image(), god, 0.5f, 0.46f, 0.36f), 0.8f) << bonus;
        EXPECT_LT(shownShareOf(page->image(), amphora, 0.5f, 0.46f, side), 0.6f) << bonus;
    }
}

// A scatter pick's page turns up its best prize as the machine draws it where that prize is one of its symbols: the
// bearded gent of Bristle Derby's beard contest, Grandma's cake and Starfall's ringed planet, not their stock emoji.
TEST_F(BonusPictureTest, AScatterPickShowsItsBestPrizeAsTheMachineDrawsIt)
{
    for (const auto& [key, symbol] :
        {std::pair{"bristle01", "M1"}, std::pair{"grandma01", "TW"}, std::pair{"starfall01", "M1"}}) {
        const DataNode theme =
            SymbolFrame::themed(Resources::data(std::string("machines/") + key + "/machine")->get("theme"), key);
        ASSERT_FALSE(theme["symbol_drawings"][symbol].asString().empty()) << key;
        const Shared<Texture> page =
            Texture::tryFind(std::string("Games/any/") + key + "/Images/" + key + "_scatter_3_paytable");
        ASSERT_TRUE(page) << key;
        EXPECT_GT(
            shownShareOf(page->image(), SymbolArt::textureOf(theme, symbol), 0.5f, 0.56f, 0.2f * SymbolArt::MARGIN),
            0.8f)
            << key;
        EXPECT_LT(shownShareOf(page->image(), theme["symbols"][symbol].asString(), 0.5f, 0.56f, 0.2f), 0.6f) << key;
    }
}

// Doubloon Harbour's wheel is picked for before it spins, and its page shows the wheel of its twelve slices, in the
// colours of its screen's, not the bonus symbol among the majors that free spins show.
TEST_F(BonusPictureTest, AMegaWheelShowsItsWheel)
{
    const Shared<Texture> page = Texture::tryFind("Games/any/lls01/Images/lls_challenge_paytable");
    ASSERT_TRUE(page);
    const std::string colors = Resources::data("machines/lls01/coin_wheel")->get("with")["colors"].asString();
    EXPECT_GT(shownShareOf(page->image(), "wheel/12/0" + colors, 0.5f, 0.54f, 0.88f), 0.8f);
}

// A wheel whose piece takes its colours as one of its own parameters wears them: the boulevard's character wheel was
// painted in the machine's palette.
TEST_F(BonusPictureTest, AWheelWearsTheColoursThatItsPieceGivesItself)
{
    const Shared<Texture> page = Texture::tryFind("Games/any/ruru01/Images/ruru_common_wheel_paytable");
    ASSERT_TRUE(page);
    const std::string colors = Resources::data("machines/ruru01/character_wheel")->get("params")["colors"].asString();
    ASSERT_TRUE(colors.starts_with("#"));
    EXPECT_GT(shownShareOf(page->image(), "wheel/10/0" + colors, 0.5f, 0.54f, 0.88f), 0.8f);
}

// Two wheels that spin side by side stand side by side on their page, each in its screen's colours: Twin Wheel
// Voyage's page showed its left wheel alone, in blue, where its words tell of blue pins on the left and red on the
// right.
TEST_F(BonusPictureTest, TwinWheelsStandSideBySideInTheirOwnColours)
{
    const Shared<Texture> page = Texture::tryFind("Games/any/wow04/Images/wow04_wheel_paytable");
    ASSERT_TRUE(page);
    for (const auto& [x, colors] :
        {std::pair{0.265f, "#2f7fe0#19b6d8#3f51c8#5aa9ff"}, std::pair{0.735f, "#e0313f#ff6f3c#c2185b#f5a50f"}}) {
        EXPECT_GT(shownShareOf(page->image(), std::string("wheel/8/0") + colors, x, 0.54f, 0.45f), 0.8f) << colors;
    }
}

// A bonus that pays coins at once shows the machine's own prize between the coins: Phantom Punch's ghostly purse,
// Dragonspire Keep's dragon coin, Hot Rod Rally's prize purse, Starlit Observatory's meteor coin, Time Booth Tour's
// time coin, Cartographer's Choice's compass coin, Temple of the Tigress's coin, Lotus Lagoon's purse of pearls, and
// the instant prizes of Lighthouse Keeper, Cosmic Circus, Dune Drummers, Cocoa Cottage and Knockwood Hall, each its
// own, where all showed the same bag of money; Carnival Nights' instant prize, which names none, shows the house's
// drawn bag, where a stock one stood.
TEST_F(BonusPictureTest, ABonusThatPaysCoinsShowsTheMachinesOwnPrize)
{
    for (const auto& [key, prize] : {std::pair{"com06", "art/com06/bonus/ghost_purse"},
             std::pair{"dravik01", "art/dravik01/bonus/dragon_coin"}, std::pair{"rhw02", "art/rhw02/bonus/prize_purse"},
             std::pair{"observatory01", "art/observatory01/bonus/meteor_coin"},
             std::pair{"billted01", "art/billted01/bonus/time_coin"},
             std::pair{"mapmaker01", "art/mapmaker01/bonus/compass_coin"},
             std::pair{"gen11", "art/gen11/bonus/tigress_coin"}, std::pair{"lis01", "art/lis01/bonus/pearl_purse"}}) {
        const std::string page = std::string(key) + "/Images/" + key + "_credit_bonus";
        const Shared<Texture> picture = Texture::tryFind("Games/any/" + page + "_paytable");
        ASSERT_TRUE(picture) << page;
        EXPECT_GT(shownShareOf(picture->image(), prize, 0.5f, 0.48f, 0.46f), 0.8f) << page;
        EXPECT_LT(shownShareOf(picture->image(), "💰", 0.5f, 0.48f, 0.46f), 0.6f) << page << " shows the stock bag";
    }
    for (const auto& [page, prize] :
        {std::pair{"lighthouse01/Images/lighthouse01_credits", "art/lighthouse01/bonus/beacon_coin"},
            std::pair{"com07/Images/com07_credits", "art/com07/bonus/popcorn_bucket"},
            std::pair{"duzurudu01/Images/duzurudu01_oasis", "art/duzurudu01/symbols/oasis_palm"},
            std::pair{"grandma01/Images/grandma01_snowman", "art/grandma01/symbols/snowman"},
            std::pair{"bev01/Images/bev01_oil_money", "art/bev01/bonus/oil_pool"},
            std::pair{"wow06/Images/wow06_hoard", "art/wow06/symbols/phoenix_crown"},
            std::pair{"orchid01/Images/orchid01_dew", "art/orchid01/bonus/dew_lily_pad"},
            std::pair{"orchid01/Images/orchid01_nectar", "art/orchid01/bonus/nectar_orchid"}}) {
        const Shared<Texture> picture = Texture::tryFind(std::string("Games/any/") + page + "_paytable");
        ASSERT_TRUE(picture) << page;
        EXPECT_GT(shownShareOf(picture->image(), prize, 0.5f, 0.48f, 0.46f), 0.8f) << page;
        EXPECT_LT(shownShareOf(picture->image(), "art/race_to_riches/coin_sack", 0.5f, 0.48f, 0.46f), 0.6f)
            << page << " shows the house's bag";
    }
    const Shared<Texture> plain = Texture::tryFind("Games/any/carnival01/Images/carnival01_credits_paytable");
    ASSERT_TRUE(plain);
    EXPECT_GT(shownShareOf(plain->image(), "art/race_to_riches/coin_sack", 0.5f, 0.48f, 0.46f), 0.8f);
    EXPECT_LT(shownShareOf(plain->image(), "💰", 0.5f, 0.48f, 0.46f), 0.6f) << "The instant prize shows the stock bag";
}

} // namespace
} // namespace casino
