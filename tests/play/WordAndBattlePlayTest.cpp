#include "bonus/BonusSpinPanel.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/battle/BattleMultiplierModule.h"
#include "slots/modules/wordgame/WordGameFreespinsModule.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// Whether any copy of a special symbol is on its way to the bar.
bool isAnySymbolFlying()
{
    const auto game = FreeSpinGame::instance();
    const auto module = game ? game->sceneObject()->component<WordGameFreespinsModule>() : nullptr;
    if (!module || !module->flyingSymbolPoolObject)
        return false;
    for (const Ref<Transform>& child : module->flyingSymbolPoolObject->transform()->children()) {
        if (child->sceneObject()->isActive())
            return true;
    }
    return false;
}

/// What each letter of the bar is worth stands whole on its tile, under the letter, not across the tile's edge.
void expectEachLettersWorthOnItsTile()
{
    const auto game = FreeSpinGame::instance();
    const Ref<SceneObject> bar = game ? game->sceneObject()->find("Word Bar/Panel") : nullptr;
    ASSERT_TRUE(bar);
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        const Ref<SceneObject> tile = bar->find("Tile" + std::to_string(i));
        ASSERT_TRUE(tile);
        const Ref<LabelWrapperComponent> worth = tile->find("Value")->component<LabelWrapperComponent>();
        if (!worth || worth->text().empty())
            continue;
        ++shown;
        const std::optional<Bounds> card = ThemedSidebarFit::screenRectOf(tile->find("Face/Card"));
        const std::optional<Bounds> text = ThemedSidebarFit::screenRectOf(tile->find("Value"));
        const std::optional<Bounds> letter = ThemedSidebarFit::screenRectOf(tile->find("Letter"));
        ASSERT_TRUE(card && text && letter);
        // The tile's art keeps a rim inside its box, as its shadow; the worth stands above it.
        EXPECT_GE(text->min().y, card->min().y + 0.12f * card->size.y) << "The worth keeps off the tile's lower edge.";
        EXPECT_LE(text->max().y, letter->min().y) << "The worth stands under the letter.";
        EXPECT_LE(letter->max().y, card->max().y - 0.05f * card->size.y) << "The letter keeps off the upper edge.";
    }
    EXPECT_GT(shown, 0) << "The bar shows what its letters are worth.";
}

/// The word game's free spins, forced: the specials fly up to the bar, each paid word rolls into the winnings, and
/// the balance ends as the server's.
TEST_F(MachineVisitTest, TheWordGamesSpecialsFlyToTheBarAndItsWordsArePaidAsTheServerPaysThem)
{
    enter("inkwell01");
    server.force("inkwell01", "word_freespin");
    server.force("inkwell01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    waitFor("a symbol on its way to the bar", [] { return isAnySymbolFlying(); }, 300);
    screenshot("word_inkwell01_flying.png");
    expectEachLettersWorthOnItsTile();
    waitUntilIdle();
    expectCreditsAgree();
}

/// The duel's free spins, forced: pips light and go out, and the lost battle drains the jackpot into the winnings.
TEST_F(MachineVisitTest, TheDuelsPipsLightAndItsLostBattleEndsTheSpinsAndPaysTheJackpot)
{
    enter("ronin01");
    server.force("ronin01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    waitFor(
        "a lit pip",
        [] {
            const auto pip = find("Battle Bar/Panel/Pip0");
            return pip && pip->component<Animator>()->isInState("on");
        },
        300);
    seconds(0.5);
    screenshot("battle_ronin01_pips.png");
    waitUntilIdle();
    expectCreditsAgree();
}

/// The comet caravan's transition, forced: the bonus symbols turn, the sweep plays over the reels with the omen
/// rising beside it, and the base game is whole again after the free spins.
TEST_F(MachineVisitTest, TheCometTransitionSweepsIntoTheFreeSpinsWithItsOmenAndBackToAWholeBaseGame)
{
    enter("zedirizozu01");
    server.force("zedirizozu01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the sweep",
        [] {
            const auto sweep = find("Comet Sweep");
            return sweep && sweep->isActive();
        },
        120);
    seconds(0.4);
    screenshot("transition_zedirizozu01_omen.png");
    seconds(0.7);
    screenshot("transition_zedirizozu01_midway.png");
    // The omen is drawn with the sweep, not under it, at its full size and on the screen.
    const Ref<SceneObject> ball = find("auxiliaryObject/Holder/Ball");
    ASSERT_TRUE(ball);
    EXPECT_TRUE(find("Comet Sweep/Camera")->component<Camera>()->draws(*ball));
    EXPECT_NEAR(find("auxiliaryObject/Holder")->transform()->localScale().x, 1 / 187.317f, 1e-5f);
    const Vec3 shownAt = drawnAt(ball);
    EXPECT_TRUE(
        Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())).contains(shownAt.xy()))
        << shownAt.x << ", " << shownAt.y;
    waitUntilIdle();
    screenshot("transition_zedirizozu01_back.png");
    expectCreditsAgree();
}

/// A forced retrigger on a machine that presents it: its award is shown while the server's spins are added.
class RetriggerPlayTest : public MachineVisitTest {
public:
    void playRetrigger(const std::string& key, const std::string& shownPart)
    {
        enter(key);
        server.force(key, "retrigger");
        server.force(key, "free_spins");
        tap("Go/Spin");
        waitFor(
            "the retrigger",
            [shownPart] {
                const auto shown = find(shownPart);
                return FreeSpinGame::instance() && shown && shown->isActive();
            },
            300);
        seconds(0.3);
        screenshot("retrigger_" + key + ".png");
        waitUntilIdle();
        expectCreditsAgree();
    }
};

TEST_F(RetriggerPlayTest, TheLanternsTrailReachesTheWinBoxOverTheSpinCounter)
{
    enter("plimsett01");
    server.force("plimsett01", "retrigger");
    server.force("plimsett01", "free_spins");
    tap("Go/Spin");
    // The trail is seen in flight, and then the box on the counter, both at the same place on the screen.
    Ref<SceneObject> trail;
    waitFor(
        "a trail in flight",
        [&] {
            const Ref<SceneObject> trails = FreeSpinGame::instance() ? find("Lantern Trails") : nullptr;
            for (const Ref<Transform>& child : trails ? trails->transform()->children() : List<Ref<Transform>>{}) {
                if (child->sceneObject()->isActive())
                    trail = child->sceneObject();
            }
            return static_cast<bool>(trail);
        },
        300);
    Vec3 trailEnd;
    while (trail->isActive()) {
        trailEnd = drawnAt(trail);
        frames(1);
    }
    waitFor("the win box", [] { return isShown("Win Box"); }, 5);
    seconds(0.3);
    screenshot("retrigger_plimsett01.png");
    const Vec3 boxAt = drawnAt(find("Win Box/Glow"));
    const Vec3 counterAt = drawnAt(BonusSpinPanel::instance()->spinsRemainingLabel->sceneObject());
    EXPECT_NEAR(boxAt.x, counterAt.x, 1);
    EXPECT_NEAR(boxAt.y, counterAt.y, 1);
    EXPECT_NEAR(trailEnd.x, boxAt.x, 2);
    EXPECT_NEAR(trailEnd.y, boxAt.y, 2);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(RetriggerPlayTest, TheCoffersAwardBannerShowsTheSpinsThatItAdds)
{
    playRetrigger("coffer01", "Award");
}

} // namespace
} // namespace casino
