#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/picking/PickingGameBase.h"
#include "bonus/portals/ModularPickPortal.h"
#include "bonus/portals/PickPortalBase.h"
#include "media/art/BonusPicture.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "tests/support/MachinePlayTest.h"
#include "tests/support/MachineRecords.h"

#include <algorithm>
#include <cmath>
#include <map>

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
};

// A bonus's pay-table page deals the board that the player meets: as many picks, in as many rows of as many. The
// Midnight Revue's five curtains and the bridal shop's five stalls stand in one row, where the page drew three over
// two; the phantom's lair deals six items a stage in two rows, where the page drew one for each of its five kinds.
TEST_P(BonusPageBoardPlayTest, ThePageDealsTheBoardThatThePlayerMeets)
{
    const BoardPage& page = GetParam();
    if (BOARDS_NOT_MET_FIRST.contains(page.bonus))
        GTEST_SKIP() << page.bonus << "'s first board is not its page's";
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

INSTANTIATE_TEST_SUITE_P(Pages, BonusPageBoardPlayTest, testing::ValuesIn(boardPages()),
    [](const auto& info) { return info.param.key + "_" + info.param.bonus; });

} // namespace

} // namespace casino
