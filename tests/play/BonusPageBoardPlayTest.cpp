#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/picking/PickingGameBase.h"
#include "bonus/portals/ModularPickPortal.h"
#include "bonus/portals/PickPortalBase.h"
#include "media/art/BonusPicture.h"
#include "media/art/SymbolArt.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/MachinePlayTest.h"
#include "tests/support/MachineRecords.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace casino {

namespace {

/// A bonus whose pay-table page shows a board of picks, by its machine and its recipe's name.
struct BoardPage {
    std::string key;
    std::string bonus;
};

void PrintTo(const BoardPage& page, std::ostream* out)
{
    *out << page.bonus;
}

/// Every bonus of every machine that the pay table shows as a board: a pick'em, a board of rounds, or a wheel played as
/// a pick, among the machine's bonuses or behind its portal.
List<BoardPage> boardPages()
{
    List<BoardPage> pages;
    for (const auto& [key, record] : machineRecords()) {
        List<DataNode> recipes = record.get("bonuses").items();
        for (const DataNode& recipe : record.get("bonuses").items()) {
            if (recipe["type"].asString() == "portal")
                recipes.append(recipe["bonuses"].items());
        }
        for (const DataNode& recipe : recipes) {
            const std::string name = recipe["name"].asString();
            if (!name.empty() && !BonusPicture::boardOf(key, name).hidden.empty())
                pages.push_back({key, name});
        }
    }
    return pages;
}

/// How many picks a board lays out and in how many rows, by the places of their middles.
struct Shape {
    int items = 0;
    int rows = 0;
    int widestRow = 0;

    bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shape& shape)
{
    return out << shape.items << " in " << shape.rows << " rows, at most " << shape.widestRow << " a row";
}

/// Rows are told apart by the heights of their picks' middles, `tolerance` apart at least.
Shape shapeOf(const List<float>& heights, float tolerance)
{
    List<float> sorted = heights;
    std::ranges::sort(sorted);
    std::map<int, int> rows;
    int row = -1;
    float last = 0;
    for (const float height : sorted) {
        if (row < 0 || height - last > tolerance)
            ++row;
        last = height;
        ++rows[row];
    }
    Shape shape{sorted.count(), static_cast<int>(rows.size()), 0};
    for (const auto& [index, count] : rows)
        shape.widestRow = std::max(shape.widestRow, count);
    return shape;
}

/// Boards that their screens lay out freely, not in rows: the cauldron's ingredients and the fishing spots strewn over
/// the scene, and the raid's huts and towers over a staggered map. Their pages deal as many picks, in rows of their
/// own.
const List<std::string> LAID_OUT_FREELY = {"gen01_challenge", "gen02_challenge", "com05_challenge"};

/// Bonuses whose first board is not the one that their page shows, or that the harness does not reach by the picks
/// it offers: the pasture's milk crates choose how many animals its board of twelve raises, and the party's pick'em
/// and the big buck hunt come by steps of their own screens.
const List<std::string> BOARDS_NOT_MET_FIRST = {"qorvex01_animal_pickem_5", "qorvex01_animal_pickem_7",
    "qorvex01_animal_pickem_9", "ted01_partytime_pickem", "bbh01_big_buck_bonus"};

/// Boards whose covers the walk does not hold against their page yet: the hall's shots are picked from under the
/// bubbles that they burst, and its page stands one shot among the bubbles; the field's apples, hats and corn are drawn
/// on the field, beside what the walk takes for each pick; the midway deals its booths' bottles or balloons, one kind a
/// visit; the crusher's coins wear the kit's coin until they spin into the machine's own, which its page shows.
const List<std::string> COVERS_NOT_JUDGED = {"bev01_challenge", "oz03_challenge", "ruru03_portal", "t1_common"};

/// A picture by the name of its drawing, as a page and a pick in play both paint it: a symbol's painting
/// (`symbols/<look>/art/<key>/symbols/crate@256`) and a tinted or sized drawing (`art/coin#ffd700`) by the drawing's
/// own (`art/<key>/symbols/crate`, `art/coin`).
std::string drawingOf(const std::string& texture)
{
    std::string name = texture;
    if (const size_t art = name.find("/art/"); name.starts_with("symbols/") && art != std::string::npos)
        name = name.substr(art + 1);
    if (!name.starts_with("art/"))
        return name;
    return name.substr(0, std::min(name.find('@'), name.find('#')));
}

/// Whether a picture is the machine's own, or a symbol's, rather than one of the kit's plain pieces and marks: a
/// drawing of a machine's folder, or an emoji.
bool isOwnPicture(const std::string& picture)
{
    if (!picture.starts_with("art/"))
        return picture.find('/') == std::string::npos;
    const size_t folder = picture.find('/', 4);
    return folder != std::string::npos
        && Files::isFolder(Resources::folder() + "/machines/" + picture.substr(4, folder - 4));
}

/// What is wrong with a board's page against the board met in play, empty where nothing is: the page covers its picks
/// with what they wear before they are picked (`covered`, where `isCoverJudged`), and where it turns up the kit's coin
/// for want of a picture of the recipe's own, the picks turned up a figure alone, with no picture of the machine's own
/// beside it (`isFigureAlone`), or the coin itself, and not only pictures of the machine's own (`turned`, what the
/// picks showed once picked). A picture that the recipe names is its own choice, which a walk that meets one deal of
/// the board cannot judge: the board may not deal it.
std::string pageAgainstPlay(const List<std::string>& covers, const List<std::string>& faces,
    const std::set<std::string>& covered, const std::set<std::string>& turned, bool isFigureAlone,
    bool isCoverJudged = true)
{
    std::string fault;
    for (const std::string& cover : std::set<std::string>(covers.begin(), covers.end())) {
        if (isCoverJudged && !covered.contains(drawingOf(cover)))
            fault += "covers its picks with " + drawingOf(cover) + ", which no pick wears; ";
    }
    const bool isCoin = !faces.empty() && drawingOf(faces[0]) == "art/coin";
    if (isCoin && !isFigureAlone && !turned.contains("art/coin") && std::ranges::any_of(turned, isOwnPicture))
        fault += "turns up the kit's coin, where its picks turn up pictures of their own; ";
    if (fault.empty())
        return fault;
    std::string shown;
    for (const std::string& picture : covered)
        shown += " " + picture;
    fault += "its picks wear" + shown + " and turn up";
    for (const std::string& picture : turned)
        fault += " " + picture;
    return fault + (isFigureAlone ? " and figures" : "");
}

// The rule by which a board's page is held against its board: Butterfly Glade's page of gift boxes and a coin, as it
// stood, against its board of butterflies that turn up gold butterflies, fails on both counts; its page of butterflies
// passes, and so does a coin over picks that turn up figures alone.
TEST(BoardPageAgainstPlayTest, FailsAPageOfGiftsAndCoinsOverAnotherBoard)
{
    const std::set<std::string> butterflies = {"art/frame_hex", "art/gen07/bonus/butterfly"};
    const std::set<std::string> gold = {"art/gen07/bonus/butterfly_gold"};
    const std::string gifts = pageAgainstPlay({"art/pick_gift#c8324a"}, {"art/coin#ffd700"}, butterflies, gold, false);
    EXPECT_NE(gifts.find("covers its picks with art/pick_gift"), std::string::npos) << gifts;
    EXPECT_NE(gifts.find("turns up the kit's coin"), std::string::npos) << gifts;
    EXPECT_EQ(pageAgainstPlay({"art/gen07/bonus/butterfly"},
                  {"symbols/raised#f5dbae/art/gen07/bonus/butterfly_gold@192"}, butterflies, gold, false),
        "");
    EXPECT_EQ(pageAgainstPlay({"art/gen07/bonus/butterfly"}, {"art/coin"}, butterflies, gold, true), "");
    EXPECT_NE(pageAgainstPlay({"art/gen07/bonus/butterfly"}, {"art/coin"}, butterflies, gold, false), "");
}

/// Whether a pick shows a figure now, a prize of credits or a multiplier written on it.
bool showsFigure(const Ref<SceneObject>& holder)
{
    if (!holder || !holder->isActive())
        return false;
    return std::ranges::any_of(holder->componentsInChildren<Label>(), [](const Ref<Label>& label) {
        return label->isEnabled() && label->alpha() > 0.02f && std::ranges::any_of(label->text(), ::isdigit);
    });
}

/// What a pick shows of itself now: the pictures of its sprites that are drawn.
std::set<std::string> picturesOn(const Ref<SceneObject>& holder)
{
    std::set<std::string> shown;
    if (!holder || !holder->isActive())
        return shown;
    for (const Ref<Sprite>& sprite : holder->componentsInChildren<Sprite>()) {
        const std::string image = sprite->image().image;
        if (sprite->isEnabled() && sprite->alpha() > 0.02f && !image.empty())
            shown.insert(drawingOf(image));
    }
    return shown;
}

/// What holds a pick's pictures: the object above the pick where it holds no other, as a shark whose cut body stands
/// beside the one that is touched, and else the pick itself.
Ref<SceneObject> holderOf(const Ref<SceneObject>& pick, const List<Ref<SceneObject>>& picks)
{
    const Ref<Transform> parent = pick->transform()->parent();
    if (!parent)
        return pick;
    for (const Ref<SceneObject>& other : picks) {
        for (Ref<Transform> at = other->transform()->parent(); other != pick && at; at = at->parent()) {
            if (at == parent)
                return pick;
        }
    }
    return parent->sceneObject();
}

class BonusPageBoardPlayTest : public MachinePlayTest, public testing::WithParamInterface<BoardPage> {
public:
    /// The bonus's own screen, and no portal that leads to it, which is a board of its own laid out by the machine's
    /// scene of that kind.
    static bool isBonusScreenShown()
    {
        const Held<ChallengeGame> game = ChallengeGame::instance();
        return game && !game.as<PickPortalBase>() && !game.as<ModularPickPortal>()
            && game->sceneObject()->path().find("portal(Clone)") == std::string::npos;
    }

    /// The picks of the first board that the player can pick from, where the screen shows them.
    List<Ref<SceneObject>> picksInPlay()
    {
        List<Ref<SceneObject>> picks;
        if (!isBonusScreenShown())
            return picks;
        if (const Ref<PickingGameBase> game = board()) {
            for (int round = 0; round < game->roundButtonList.count() && picks.empty(); ++round) {
                List<Ref<SceneObject>> buttons;
                for (int i = 0; i < game->getButtonLengthInRound(round); ++i) {
                    if (const Ref<SceneObject> button = game->getButtonUsingIndexAndRound(i, round);
                        button && button->isActive())
                        buttons.push_back(button);
                }
                if (std::ranges::any_of(buttons, [this](const Ref<SceneObject>& button) { return canTap(button); }))
                    picks = buttons;
            }
        } else if (const Ref<ModularPickingGameVariant> round = modularRound()) {
            for (const Ref<PickingGameBasePickItem>& item : round->itemList) {
                if (item && item->sceneObject()->isActive())
                    picks.push_back(item->sceneObject());
            }
        } else if (isOwnChallengeShown()) {
            // A bonus of a machine's own class offers its picks to the finger and nothing else at first.
            for (const Ref<TouchArea>& area :
                ChallengeGame::instance()->sceneObject()->componentsInChildren<TouchArea>()) {
                if (canTap(area->sceneObject()))
                    picks.push_back(area->sceneObject());
            }
        }
        return picks;
    }

    /// Forces the bonus and plays up to its board, waiting until the board has brought in all its picks.
    List<Ref<SceneObject>> meetTheBoard(const BoardPage& page)
    {
        enter(page.key);
        server.force(page.key, page.bonus);
        tap("Go/Spin");
        List<Ref<SceneObject>> picks;
        // A portal, banners over the reels or a start button may stand before the board: what they offer is picked.
        waitFor(
            "the board",
            [&] {
                picks = picksInPlay();
                if (picks.empty()) {
                    if (const Ref<SceneObject> offered = bonusButton(); offered && canTap(offered))
                        tap(offered);
                }
                return !picks.empty();
            },
            120);
        // A board may bring its picks in one after another, as the hat trick's hats grow and the toy box's toys: it is
        // measured once a second brings no more.
        for (int waited = 0; waited < 20; ++waited) {
            seconds(1);
            const List<Ref<SceneObject>> dealt = picksInPlay();
            if (dealt.count() == picks.count())
                break;
            picks = dealt;
        }
        return picks;
    }
};

// A bonus's pay-table page deals the board that the player meets: as many picks, in as many rows of as many. The
// Midnight Revue's five curtains and the bridal shop's five stalls stand in one row, where the page drew three over
// two; the phantom's lair deals six items a stage in two rows, where the page drew one for each of its five kinds.
TEST_P(BonusPageBoardPlayTest, ThePageDealsTheBoardThatThePlayerMeets)
{
    const BoardPage& page = GetParam();
    if (BOARDS_NOT_MET_FIRST.contains(page.bonus))
        GTEST_SKIP() << page.bonus << "'s first board is not its page's";
    const List<Ref<SceneObject>> picks = meetTheBoard(page);
    screenshot("board_page_" + page.bonus + ".png");

    List<float> onScreen;
    for (const Ref<SceneObject>& pick : picks)
        onScreen.push_back(screenPointOf(pick).y);
    const BonusPicture::Board dealt = BonusPicture::boardOf(page.key, page.bonus);
    List<float> onPage;
    for (const BonusPicture::Place& place : dealt.hidden)
        onPage.push_back(place.y);
    for (const BonusPicture::Place& place : dealt.turned)
        onPage.push_back(place.y);
    onPage.push_back(dealt.shown.y);
    const Shape paged = shapeOf(onPage, 0.02f);
    const Shape met = shapeOf(onScreen, 12);
    if (LAID_OUT_FREELY.contains(page.bonus))
        EXPECT_EQ(paged.items, met.items) << "The page of " << page.bonus << " against its board";
    else
        EXPECT_EQ(paged, met) << "The page of " << page.bonus << " against its board";
}

// A bonus's pay-table page shows what the board shows in play: the covers that its picks wear, and a picture that they
// turn up, or the coin of credits where they turn up figures alone. Butterfly Glade's, Chili Fever's and Treasure
// Map's pages stood gift boxes over boards of butterflies, cloches and dig marks, and pages turned up a coin where each
// pick turned up a picture of the machine's own. The board is picked through, one pick after another.
TEST_P(BonusPageBoardPlayTest, ThePageShowsWhatThePicksShow)
{
    const BoardPage& page = GetParam();
    if (BOARDS_NOT_MET_FIRST.contains(page.bonus))
        GTEST_SKIP() << page.bonus << "'s first board is not its page's";
    const List<Ref<SceneObject>> picks = meetTheBoard(page);
    List<Ref<SceneObject>> holders;
    std::set<std::string> covered;
    for (const Ref<SceneObject>& pick : picks) {
        holders.push_back(holderOf(pick, picks));
        covered.merge(picturesOn(holders.back()));
    }
    // What each pick turned up of the machine's own, and whether it wrote a figure, from its tap on.
    std::set<std::string> turned;
    std::map<int, std::set<std::string>> ownTurned;
    std::set<int> figured;
    std::set<int> tapped;
    // A look every quarter of a second, a pick every second and a half, until no pick is left to tap for six seconds.
    for (int look = 0, idle = 0; look < 320 && idle < 24 && isBonusScreenShown(); ++look) {
        seconds(0.25);
        for (const int index : tapped) {
            for (const std::string& picture : picturesOn(holders[index])) {
                if (covered.contains(picture))
                    continue;
                turned.insert(picture);
                if (isOwnPicture(picture))
                    ownTurned[index].insert(picture);
            }
            if (showsFigure(holders[index]))
                figured.insert(index);
        }
        int next = 0;
        while (next < picks.count() && (tapped.contains(next) || !picks[next] || !canTap(picks[next])))
            ++next;
        if (next == picks.count()) {
            ++idle;
            continue;
        }
        idle = 0;
        if (look % 6 == 0) {
            tapped.insert(next);
            tap(picks[next]);
        }
    }
    const bool isFigureAlone = std::ranges::any_of(figured, [&](int index) { return !ownTurned.contains(index); });
    ASSERT_FALSE(tapped.empty()) << page.bonus;
    // A cover that is one of the machine's symbols is painted from its drawing, on the page as in play.
    const DataNode drawings =
        SymbolArt::drawingsByPicture(Resources::data("machines/" + page.key + "/machine")->get("theme"));
    List<std::string> covers;
    for (const std::string& cover : BonusPicture::coversOf(page.key, page.bonus))
        covers.push_back(drawings[cover].asString(cover));
    const std::string fault = pageAgainstPlay(covers, BonusPicture::facesOf(page.key, page.bonus), covered, turned,
        isFigureAlone, !COVERS_NOT_JUDGED.contains(page.bonus));
    EXPECT_EQ(fault, "") << page.key << "'s page of " << page.bonus;
}

INSTANTIATE_TEST_SUITE_P(Pages, BonusPageBoardPlayTest, testing::ValuesIn(boardPages()),
    [](const auto& info) { return info.param.key + "_" + info.param.bonus; });

} // namespace

} // namespace casino
