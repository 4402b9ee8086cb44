// Each machine's pictures are its own. A picture may be shared by machines only where it is one of the kit's plain
// pieces: a frame, panel, button, burst, disc, coin, pointer or the marks of a pick. Whatever names something of the
// machine's own (a symbol, a prop or figure, a bonus's board, a pick page, a wheel) is drawn for that machine alone,
// so that two machines never show one picture for things that their words name apart, nor for a thing of each one's
// own. docs/kit.md gives the rule beside the art.

#include "core/json/JSON.h"
#include "media/art/BonusPicture.h"
#include "media/art/SymbolArt.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "slots/data/BonusRule.h"
#include "tests/content/MachinePictures.h"
#include "tests/support/SessionTest.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace casino {
namespace {

/// The drawings of machines' own folders that a picture is, or is painted of: `art/<key>/...` itself, or a painting
/// of it as `symbols/<look>/art/<key>/...@<side>`, by the drawing's name and the machine whose folder holds it.
std::map<std::string, std::string> drawingsIn(const std::string& picture, const std::set<std::string>& machines)
{
    std::map<std::string, std::string> drawings;
    for (size_t at = picture.find("art/"); at != std::string::npos; at = picture.find("art/", at + 1)) {
        const size_t start = at + 4;
        const size_t end = picture.find('/', start);
        if (end == std::string::npos || !machines.contains(picture.substr(start, end - start)))
            continue;
        drawings[picture.substr(at, picture.find('@', at) - at)] = picture.substr(start, end - start);
    }
    return drawings;
}

/// A wheel's face is painted from its slices' count and colours (`wheel/<count>/<wide><colours>`): two machines that
/// name one face spin one wheel, whatever their slices say.
bool isWheelFace(const std::string& picture)
{
    return picture.starts_with("wheel/");
}

/// One break of the rule: a machine that shows what is another's, as "<machine> <what>", the drawing of another's
/// folder by its name or a wheel's face by its texture.
struct Borrowed {
    std::string machine;
    std::string picture;
    std::string owner;

    std::string entry() const { return machine + " " + picture; }
    bool operator<(const Borrowed& other) const
    {
        return std::tie(machine, picture, owner) < std::tie(other.machine, other.picture, other.owner);
    }
};

/// Where the pictures that machines show break the rule: a drawing of another machine's own outside its series, and a
/// wheel's face that another machine spins too.
std::set<Borrowed> sharedPicturesAmong(const std::map<std::string, std::set<std::string>>& shownBy)
{
    std::set<std::string> machines;
    for (const auto& [key, pictures] : shownBy)
        machines.insert(key);
    std::set<Borrowed> found;
    std::map<std::string, std::set<std::string>> wheels;
    for (const auto& [key, pictures] : shownBy) {
        for (const std::string& picture : pictures) {
            for (const auto& [drawing, owner] : drawingsIn(picture, machines)) {
                if (!isOneOwner(key, owner))
                    found.insert({key, drawing, owner});
            }
            if (isWheelFace(picture))
                wheels[picture].insert(key);
        }
    }
    for (const auto& [face, keys] : wheels) {
        for (const std::string& key : keys) {
            for (const std::string& other : keys) {
                if (other != key)
                    found.insert({key, face, other});
            }
        }
    }
    return found;
}

// The rule finds each kind of fault in a small table: a machine that shows another's drawing, painted or as it
// stands, and two machines that spin one wheel's face, where the kit's own frame and a series' shared drawing pass.
TEST(OwnPicturesRuleTest, FindsAnotherMachinesDrawingAndOneWheelOfTwo)
{
    const std::map<std::string, std::set<std::string>> shownBy = {
        {"genie01", {"art/genie01/symbols/lamp", "art/duzurudu01/symbols/genie", "frames/shield#e0313f"}},
        {"duzurudu01", {"symbols/metal#aa#bb/art/duzurudu01/symbols/genie", "wheel/10/0#e0313f#2f7fe0"}},
        {"lighthouse01", {"wheel/10/0#e0313f#2f7fe0", "symbols/metal#cc#dd/art/wendrith01/symbols/mill@256"}},
        {"wendrith01", {"art/wendrith01/symbols/mill", "wheel/12/0#7cc6ff#153b2a"}},
        {"oz01", {"art/oz00/bonus/road_flag"}}, {"oz00", {"art/oz01/bonus/emerald_city"}}};
    std::set<std::string> found;
    for (const Borrowed& borrowed : sharedPicturesAmong(shownBy))
        found.insert(borrowed.entry() + " of " + borrowed.owner);
    EXPECT_EQ(found,
        (std::set<std::string>{"genie01 art/duzurudu01/symbols/genie of duzurudu01",
            "lighthouse01 art/wendrith01/symbols/mill of wendrith01",
            "duzurudu01 wheel/10/0#e0313f#2f7fe0 of lighthouse01",
            "lighthouse01 wheel/10/0#e0313f#2f7fe0 of duzurudu01"}));
}

/// Whether a picture can name something of a machine's own: a drawing of the machine's folders or one painted of
/// it, and a wheel's face. The kit's plain pieces are shared by every machine.
bool canBeOwn(const std::string& picture)
{
    return picture.find("art/") != std::string::npos || isWheelFace(picture);
}

using OwnPicturesTest = SessionTest;

// Every machine shows only its own pictures: in its scenes, the pieces they build at play, its sheet of sprites and
// the picture on each bonus's page that it serves. Genie's Lamp showed Dune Drummers' wild as its genie, and the
// Lighthouse Keeper's beacon wheel and Windmill Fortune's were one face of the kit's five colours.
TEST_F(OwnPicturesTest, EveryMachineShowsOnlyItsOwnPictures)
{
    std::map<std::string, std::set<std::string>> shownBy;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        std::set<std::string>& shown = shownBy[key];
        shown = picturesOfMachine(key, *record, canBeOwn);
        const Shared<JSON> file = request(server.url() + "/games/" + key + "_data.dat");
        ASSERT_TRUE(file) << key;
        for (const std::string& name : bonusPagePictures(*file)) {
            for (const std::string& piece : BonusPicture::piecesOf(key, name)) {
                if (canBeOwn(piece))
                    shown.insert(piece);
            }
        }
    }
    EXPECT_GT(shownBy.size(), 200u);
    for (const Borrowed& borrowed : sharedPicturesAmong(shownBy)) {
        if (isWheelFace(borrowed.picture))
            ADD_FAILURE() << borrowed.machine << " spins " << borrowed.owner << "'s wheel " << borrowed.picture;
        else
            ADD_FAILURE() << borrowed.machine << " shows " << borrowed.owner << "'s " << borrowed.picture;
    }
}

/// The pieces of other machines' folders that a machine's file builds (`machines/<other>/<piece>`, extended or named
/// to build at play as `@machines/...`), outside its series: a piece that two machines lay out alike is the kit's.
std::set<std::string> piecesOfOthersIn(const std::string& key, const std::string& text)
{
    std::set<std::string> found;
    const std::string folder = "machines/";
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + 1)) {
        const size_t start = at + folder.size();
        const size_t slash = text.find('/', start);
        const size_t end = text.find('"', start);
        if (slash == std::string::npos || end == std::string::npos || slash > end)
            continue;
        const bool isQuoted = at > 0 && (text[at - 1] == '"' || (text[at - 1] == '@' && at > 1 && text[at - 2] == '"'));
        if (isQuoted && !isOneOwner(key, text.substr(start, slash - start)))
            found.insert(text.substr(at, end - at));
    }
    return found;
}

TEST(OwnPiecesRuleTest, FindsAPieceOfAnotherMachinesFolder)
{
    const std::string text =
        R"({"A": {"extends": "machines/inkwell01/flyer"}, "B": {"extends": "machines/coffer01/bar"},
        "C": "@machines/gen09/transition", "D": {"extends": "machines/oz00/curtain"}, "E": {"extends": "kit/slots/pick"},
        "F": {"load": "machines/coffer01/machine"}, "G": "a note on machines/gen07/ and its sign"})";
    EXPECT_EQ(piecesOfOthersIn("coffer01", text),
        (std::set<std::string>{"machines/inkwell01/flyer", "machines/gen09/transition", "machines/oz00/curtain"}));
    EXPECT_EQ(piecesOfOthersIn("oz02", text),
        (std::set<std::string>{"machines/inkwell01/flyer", "machines/coffer01/bar", "machines/gen09/transition",
            "machines/coffer01/machine"}));
}

using OwnPiecesTest = SessionTest;

// Every machine builds its scenes of its own pieces and the kit's, or its series': Coin Coffer flew its symbols in
// Inkwell's flyers, Comet Riders pointed its slide with Butterfly Glade's sign, Hollow Pines welcomed its free spins
// with Jade Falls' lanterns and the ranch's linked reels stood in the gondolas' frames.
TEST_F(OwnPiecesTest, EveryMachineBuildsOnlyItsOwnPiecesAndTheKits)
{
    int files = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const std::string folder = Resources::folder() + "/machines/" + key;
        for (const std::string& file : Files::filesBelow(folder)) {
            if (!file.ends_with(".json"))
                continue;
            ++files;
            for (const std::string& piece : piecesOfOthersIn(key, Files::read(folder + "/" + file).value_or("")))
                ADD_FAILURE() << "machines/" << key << "/" << file << " builds " << piece << ", another machine's";
        }
    }
    EXPECT_GT(files, 400);
}

/// Whether a board's scene shows the picture that its page covers the picks with: the picture itself, or a painting
/// of it, which names it whole before its size (`symbols/<look>/art/<key>/bonus/crate@256`).
bool isShownAmong(const std::string& cover, const std::set<std::string>& shown)
{
    for (const std::string& picture : shown) {
        for (size_t at = picture.find(cover); at != std::string::npos; at = picture.find(cover, at + 1)) {
            const size_t end = at + cover.size();
            if ((at == 0 || picture[at - 1] == '/') && (end == picture.size() || picture[end] == '@'))
                return true;
        }
    }
    return false;
}

TEST(BoardPageRuleTest, FindsTheCoverThatTheBoardShows)
{
    const std::set<std::string> board = {
        "art/pick_bomb#4a4f6a", "symbols/raised#f5dbae/art/gwtw01/symbols/basket@192", "art/bbh01/bonus/moonshine_jug"};
    EXPECT_TRUE(isShownAmong("art/bbh01/bonus/moonshine_jug", board));
    EXPECT_TRUE(isShownAmong("art/gwtw01/symbols/basket", board));
    EXPECT_FALSE(isShownAmong("art/pick_gift#c8324a", board));
    EXPECT_FALSE(isShownAmong("art/gwtw01/symbols/bask", board));
    EXPECT_FALSE(isShownAmong("art/bbh01/bonus/jug", board));
}

/// Whether a recipe, or one that it leads to however deep, is the bonus of that name.
bool holds(const DataNode& recipe, const std::string& name)
{
    if (recipe["name"].asString() == name)
        return true;
    for (const auto& [field, value] : recipe.members()) {
        if (holds(value, name))
            return true;
    }
    for (const DataNode& item : recipe.items()) {
        if (holds(item, name))
            return true;
    }
    return false;
}

/// The bonus that the outcome names where it wins the bonus of that name: the one that it lies in, which plays it in
/// its own scene, as a wheel's slice or a comic's strip does.
std::string outermostOf(const DataNode& record, const std::string& key, const std::string& name)
{
    List<DataNode> recipes = record["bonuses"].items();
    for (const DataNode& feature : record["features"].items())
        recipes.append(feature["bonuses"].items());
    for (const DataNode& recipe : recipes) {
        if (holds(recipe, name))
            return recipe["name"].asString(key + "_" + recipe["type"].asString());
    }
    return name;
}

/// The part of the machine's scenes that plays a bonus, as the game chooses it by the bonus's rule: a challenge, a
/// credit bonus, a portal, a scatter pick or free spins.
std::string partPlaying(const List<BonusRule>& rules, const std::string& bonus)
{
    for (const BonusRule& rule : rules) {
        if (rule.bonusGame != bonus)
            continue;
        switch (rule.kind) {
        case BonusRule::Kind::Challenge:
            return "challenge";
        case BonusRule::Kind::Credit:
            return "credit_bonus";
        case BonusRule::Kind::Portal:
            return "portal";
        case BonusRule::Kind::Scatter:
            return "scatter_bonus";
        case BonusRule::Kind::Gifting:
            return "free_spins";
        }
    }
    return "challenge";
}

// A pay table's page that shows a bonus's board covers its picks as the board does in play: the kit's gift boxes only
// where the board shows them, and else a cover of the board's own. Butterfly Glade's, Chili Fever's and Treasure Map's
// pages showed gift boxes over boards of butterflies, cloches and dig marks, and 132 pages did so over jugs, gowns,
// crates and lanterns.
TEST_F(OwnPicturesTest, EveryBoardsPageCoversItsPicksAsTheBoardDoes)
{
    const auto all = [](const std::string&) { return true; };
    int boards = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        const Shared<JSON> file = request(server.url() + "/games/" + key + "_data.dat");
        ASSERT_TRUE(file) << key;
        const List<BonusRule> rules = BonusRule::allOf(file);
        const DataNode drawings = SymbolArt::drawingsByPicture(record->get("theme"));
        std::map<std::string, std::set<std::string>> shownBy;
        for (const std::string& name : bonusPagePictures(*file)) {
            const List<std::string> covers = BonusPicture::coversOf(key, name);
            if (covers.empty())
                continue;
            ++boards;
            // A portal's choice leads on to the scene of a challenge or of a credit bonus, as its class plays what it
            // chose; a board that no scene of the record's plays is laid over the reels.
            std::set<std::string> parts = {partPlaying(rules, outermostOf(*record, key, name))};
            if (parts.contains("portal"))
                parts = {"challenge", "credit_bonus"};
            std::erase_if(parts, [&](const std::string& part) { return !record->get("classes").has(part); });
            if (parts.empty())
                parts.insert("");
            // A cover that is one of the machine's symbols shows as the reels paint it, from its drawing. A board
            // of several covers shows each.
            for (const std::string& cover : std::set<std::string>(covers.begin(), covers.end())) {
                const std::string drawn = drawings[cover].asString(cover);
                bool isShown = false;
                for (const std::string& part : parts) {
                    if (!shownBy.contains(part))
                        shownBy[part] = part.empty() ? picturesOfMachine(key, *record, all)
                                                     : picturesOfPart(key, *record, part, all);
                    isShown |= isShownAmong(drawn, shownBy[part]);
                }
                if (!isShown) {
                    std::string own;
                    for (const std::string& part : parts) {
                        for (const std::string& picture : shownBy[part])
                            own += picture.find("art/" + key + "/") != std::string::npos ? " " + picture : "";
                    }
                    ADD_FAILURE() << key << "'s page of " << name << " covers its picks with " << cover
                                  << ", which its board does not show; the board shows" << own;
                }
            }
        }
    }
    EXPECT_GT(boards, 150);
}

} // namespace
} // namespace casino
