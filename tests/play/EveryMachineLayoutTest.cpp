#include "app/GameState.h"
#include "core/text/CommonText.h"
#include "features/races/Tournaments.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "tests/support/GameTest.h"
#include "tests/support/OverTheReelsWatch.h"
#include "tests/support/TopBarParts.h"
#include "tests/support/TournamentStrip.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace casino {

namespace {

/// Walks every machine as a player of the tournaments meets it, on a 4:3 window and on a 16:9 one and as the window
/// changes from one to the other, and as the player opens the strip and spins: whatever the strip shows, opened or as
/// its tab, stands clear of the reels, the lines or ways tags clear of the mystery gift or jackpot under the top bar,
/// and the top bar's own parts clear of one another there and in the lobby.
class EveryMachineLayoutTest : public GameTest, public testing::WithParamInterface<std::string> {
public:
    void expectTheTopBarsPartsApart(const std::string& where)
    {
        SCOPED_TRACE(where);
        // The box holds the widest balance that the walks of the last levels showed: fourteen digits.
        const Ref<RichText> amount = Overlay::instance()->top->creditsSdfText;
        const std::string balance = amount->text();
        amount->setText(CommonText::formatNumber(int64_t{50'000'000'000'000}));
        frames();
        const List<std::pair<std::string, Bounds>> parts = topBarPartsOnScreen();
        amount->setText(balance);
        EXPECT_GE(parts.count(), 4) << "The bar shows its buttons, its meter and its credits.";
        for (int i = 0; i < parts.count(); ++i) {
            for (int j = i + 1; j < parts.count(); ++j) {
                const auto& [one, a] = parts[i];
                const auto& [other, b] = parts[j];
                EXPECT_TRUE(areApart(a, b)) << one << " (" << a.min().x << ".." << a.max().x << ") overlaps " << other
                                            << " (" << b.min().x << ".." << b.max().x << ")";
            }
        }
    }

    void expectTheStripClearOfTheReels(const std::string& when)
    {
        SCOPED_TRACE(GetParam() + " " + when);
        // A slide, and the marker's glide, come to rest; nothing else of the screen's lies over the reels meanwhile.
        OverTheReelsWatch overTheReels(OverTheReelsWatch::laidAcrossTheRimOf(GetParam()));
        afterEachFrame = [&] { overTheReels.frame(); };
        seconds(2.5);
        afterEachFrame = {};
        EXPECT_EQ(overTheReels.take(), "") << "Something lies over the reels at rest.";
        screenshot("layout/strip_" + GetParam() + "_" + when + ".png");
        expectTheTopBarsPartsApart("the machine's top bar");
        const Ref<SpinPanelTournaments> strip = tournamentStrip();
        ASSERT_TRUE(strip && strip->sceneObject()->isActive()) << "The strip shows.";
        const std::optional<Bounds> reels = reelWindowOnScreen();
        ASSERT_TRUE(reels);
        const List<std::pair<std::string, Bounds>> shown = tournamentStripOnScreen(strip);
        EXPECT_FALSE(shown.empty());
        // The strip keeps from the rim what the lines tags keep from it, at either shape: nine pixels from most rims,
        // five or six from the widest.
        const float marginPixels = std::min(9.0f, tagsMarginFrom(*reels));
        for (const auto& [part, rect] : shown) {
            EXPECT_TRUE(areApart(rect, *reels)) << part << " covers the reels: " << rect.min().x << ".." << rect.max().x
                                                << " over the reels from " << reels->min().x;
            if (rect.max().x <= reels->min().x)
                EXPECT_GE(reels->min().x - rect.max().x, marginPixels)
                    << part << " leans on the rim: " << rect.max().x << " beside the reels from " << reels->min().x;
        }
        expectTheTagsClearOfTheOverlaysMarker();
        expectTheTagsBesideTheReels(*reels);
    }

    /// The lines or ways tags stand beside the reels within their height: not up in the band by the title, not down
    /// by the spin panel, and a few pixels clear of the ornaments on the rim's corners, which they would crowd.
    static void expectTheTagsBesideTheReels(const Bounds& reels)
    {
        constexpr float ornamentGapPixels = 4;
        const List<Bounds> ornaments = ThemedSidebarFit::frameOrnamentsOnScreen();
        for (const Ref<SceneObject>& tag : SpinPanel::instance()->shownSideInfo()) {
            const std::optional<Bounds> rect = ThemedSidebarFit::screenRectOf(tag);
            if (!rect || rect->size.x <= 0)
                continue;
            const std::string at = fmt::format("{} ({:.0f}..{:.0f}, {:.0f}..{:.0f})", tag->name(), rect->min().x,
                rect->max().x, rect->min().y, rect->max().y);
            EXPECT_GE(rect->min().y, reels.min().y - 0.5f)
                << at << " stands below the foot of the reels (" << reels.min().y << ".." << reels.max().y << ")";
            EXPECT_LE(rect->max().y, reels.max().y + 0.5f)
                << at << " stands above the reels (" << reels.min().y << ".." << reels.max().y << "), by the title";
            const Bounds crowding{rect->center, rect->size + Vec3(2, 2, 0) * ornamentGapPixels};
            for (const Bounds& ornament : ornaments) {
                EXPECT_TRUE(areApart(crowding, ornament))
                    << at << " crowds the rim's ornament at (" << ornament.min().x << ".." << ornament.max().x << ", "
                    << ornament.min().y << ".." << ornament.max().y << ")";
            }
        }
    }

    /// The least that a lines or ways tag keeps from the reels' rim beside it, at either side: where the tag at the
    /// left has folded away, its partner at the right tells what it keeps.
    static float tagsMarginFrom(const Bounds& reels)
    {
        float margin = std::numeric_limits<float>::max();
        for (const char* tagPath : {"Sides/Tag0", "Sides/Tag1", "Sides/Tag2", "Sides/Tag3"}) {
            const Ref<SceneObject> tag = SpinPanel::instance()->sceneObject()->find(tagPath);
            const std::optional<Bounds> rect = tag && tag->isActive() && tag->transform()->localScale().x > 0
                ? ThemedSidebarFit::screenRectOf(tag)
                : std::nullopt;
            if (!rect || rect->size.x <= 0)
                continue;
            if (rect->max().x <= reels.min().x)
                margin = std::min(margin, reels.min().x - rect->max().x);
            else if (rect->min().x >= reels.max().x)
                margin = std::min(margin, rect->min().x - reels.max().x);
        }
        return margin;
    }

    /// The lines or ways tags, wherever the strip has sent them, stand clear of the mystery gift, big slice or
    /// jackpot that the overlay shows under the top bar.
    void expectTheTagsClearOfTheOverlaysMarker()
    {
        const Ref<OverlayJackpotMystery> marker = Overlay::instance()->jackpotMystery;
        if (!marker || !marker->sceneObject()->isActive())
            return;
        for (const char* tagPath : {"Sides/Tag0", "Sides/Tag1", "Sides/Tag2", "Sides/Tag3"}) {
            const Ref<SceneObject> tag = SpinPanel::instance()->sceneObject()->find(tagPath);
            const std::optional<Bounds> rect = tag && tag->isActive() && tag->transform()->localScale().x > 0
                ? ThemedSidebarFit::screenRectOf(tag)
                : std::nullopt;
            if (!rect || rect->size.x <= 0)
                continue;
            for (const Ref<SceneObject>& part : marker->shownParts()) {
                const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(part);
                EXPECT_TRUE(!shown || areApart(*rect, *shown))
                    << tagPath << " (" << rect->min().x << ".." << rect->max().x << ", " << rect->min().y << ".."
                    << rect->max().y << ") stands under the overlay's " << part->name() << " (" << shown->min().x
                    << ".." << shown->max().x << ", " << shown->min().y << ".." << shown->max().y << ")";
            }
        }
    }
};

constexpr PixelSize fourToThree{1024, 768};
constexpr PixelSize sixteenToNine{1280, 720};

TEST_P(EveryMachineLayoutTest, TheTournamentStripNeverStandsOverTheReels)
{
    const std::string key = GetParam();
    server.overrideTables(DataNode::parse(tournamentTables()));
    for (const PixelSize entered : {sixteenToNine, fourToThree}) {
        const PixelSize other = entered.width == fourToThree.width ? sixteenToNine : fourToThree;
        const std::string first = entered.width == fourToThree.width ? "4_3" : "16_9";
        const std::string then = entered.width == fourToThree.width ? "16_9" : "4_3";
        Screen::setSize(entered);
        if (GameState::game())
            returnToLobby();
        else
            startToLobby();
        seconds(1);
        expectTheTopBarsPartsApart("the lobby's top bar at " + first);
        openMachine(key);
        // As the lobby's launch of a machine does in the experiment.
        Tournaments::getUpdatedInfo(key);
        waitFor("the player's place", [] { return tournamentStrip() && tournamentStrip()->didFindUserMember; });
        expectTheStripClearOfTheReels("entered_at_" + first);
        Screen::setSize(other);
        expectTheStripClearOfTheReels("entered_at_" + first + "_made_" + then);
        Screen::setSize(entered);
        expectTheStripClearOfTheReels("entered_at_" + first + "_made_" + first + "_again");
    }

    // The player opens the strip at 4:3, where on most machines it stands over the first reel while the reels rest,
    // and spins: it gives the reels back as they start.
    const Ref<SpinPanelTournaments> strip = tournamentStrip();
    ASSERT_TRUE(strip);
    waitFor("the machine", isMachineIdle);
    tap(strip->collapsedSliderParent->find("Expand"));
    waitFor("the strip to open", [&] { return strip->isExpanded && !strip->isSliding; });
    server.force(key, "loss");
    tap("Go/Spin");
    waitFor("the reels to spin", [] { return !isMachineIdle(); });
    waitFor(
        "the strip to give way",
        [&] { return strip->roomBesideTheReels() == true || (!strip->isExpanded && !strip->isSliding); }, 0.6);
    // The tab comes in beside the reels at once, not over them until it has come to rest.
    for (const auto& [part, rect] : tournamentStripOnScreen(strip)) {
        if (part == "the tab" && !strip->isExpanded)
            EXPECT_TRUE(areApart(rect, *reelWindowOnScreen()))
                << "As the strip closes for the spin, the tab reaches " << rect.max().x << " over the reels from "
                << reelWindowOnScreen()->min().x;
    }
    expectTheStripClearOfTheReels("opened_at_4_3_then_spun");
    waitFor("the spin to end", isMachineIdle);

    // At 16:9 it opens again, and its arrows answer while the reels spin.
    Screen::setSize(sixteenToNine);
    waitFor("the strip to open again", [&] { return strip->isExpanded && !strip->isSliding; }, 5);
    server.force(key, "loss");
    tap("Go/Spin");
    waitFor("the reels to spin", [] { return !isMachineIdle(); });
    tap(strip->sliderParent->find("Collapse"));
    waitFor("the strip to close while the reels spin", [&] { return !strip->isExpanded; }, 1);
    EXPECT_FALSE(isMachineIdle()) << "The strip closed only once the spin had ended.";
    waitFor("the spin to end", isMachineIdle);
    expectTheStripClearOfTheReels("closed_at_16_9_while_spinning");
}

INSTANTIATE_TEST_SUITE_P(Machines, EveryMachineLayoutTest,
    testing::ValuesIn(Files::folderNames(Resources::folder() + "/machines")),
    [](const auto& info) { return info.param; });

} // namespace

} // namespace casino
