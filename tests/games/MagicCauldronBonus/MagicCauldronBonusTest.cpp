/*
 * Plays the cauldron bonus on dealt outcomes and checks the books' labels, the multiplier and the
 * payout. The deal fills the pay tables, opens the challenge and stores the running game, whose
 * input flag the tests then poll between taps. The multiplier starts at 1X and rises by one with
 * each good ingredient, and a credit pick pays its credits times the multiplier reached. Amounts
 * are expected after scaling to the wager.
 */
#include "games/MagicCauldronBonus/MagicCauldronBonus.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/MagicCauldronBonus/MagicCauldronButton.h"
#include "media/text/Localize.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

#include <algorithm>

namespace casino {
namespace {

/// The magic cauldron on a deal of the test's own, whose good and bad ingredients both read "FIGHT".
class MagicCauldronBonusTest : public ChallengeTest {
public:
    void SetUp() override
    {
        // Naming GameTest here means that a SetUp of ChallengeTest's own would not run.
        GameTest::SetUp();
        openMachineToPlay("manor01");
    }

    // Both arguments are JSON items separated by commas, without the enclosing brackets.
    void deal(const std::string& picks, const std::string& reveals)
    {
        // The tables go in first, because the deal below refers to the pay table "pot" that they
        // define.
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "pot",
            "cards": [{"id": "1000", "credits": 1000}, {"id": "200", "credits": 200},
                {"id": "FIGHT", "group_code": "FIGHT", "multiplier": 1}]}]})")});
        dealInto<MagicCauldronBonus>("machines/manor01/challenge", "pot", picks, reveals);
        game = screen->component<MagicCauldronBonus>();
    }

    Ref<SceneObject> book(int index) const { return screen->find("Screen/Stage/Shelf/Slot " + std::to_string(index)); }
    std::string amountOn(int index) const { return book(index)->find("Amount")->component<Label>()->text(); }
    void pick(int index)
    {
        waitFor("the next pick", [&] { return game->isInputEnabled; });
        tap(book(index)->find("Collider"));
        // Gives the tap time to close the input; a wait straight after it could otherwise pass on
        // the flag left from before.
        frames(2);
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string good() { return R"({"group_code": "FIGHT", "credits": 0})"; }
    // Differs from the good ingredient only in game_over, so the flag and not the group code has
    // to tell them apart.
    static std::string bad() { return R"({"group_code": "FIGHT", "credits": 0, "game_over": true})"; }

    Ref<MagicCauldronBonus> game;
};

TEST_F(MagicCauldronBonusTest, TwoGoodIngredientsMakeThreeXAndALaterThousandPaysThreeThousand)
{
    deal(good() + ", " + good() + R"(, {"credits": 1000}, )" + bad(),
        R"({"credits": 200}, )" + bad() + R"(, )" + good() + R"(, {"credits": 200})");
    pick(0);
    pick(1);
    waitFor("the next pick", [&] { return game->isInputEnabled; });
    EXPECT_EQ(
        screen->find("Screen/Stage/Cauldron/Multiplier/Amount")->component<Label>()->text(), Localize::text("{0}X", 3));
    EXPECT_EQ(amountOn(1), Localize::text("{0}X", 1)) << "a good ingredient's book reads 1X";
    pick(2);
    // At 0.6 s the book still shows the plain 1000. Only when input opens again has 3X been
    // applied, and the label then reads 3000.
    seconds(0.6);
    EXPECT_EQ(amountOn(2), CreditsEconomy::convertCredits(scaled(1000)));
    waitFor("the next pick", [&] { return game->isInputEnabled; });
    EXPECT_EQ(amountOn(2), CreditsEconomy::convertCredits(scaled(3000)));
    EXPECT_EQ(presenter->currentPayout, scaled(3000));
    screenshot("manor01_cauldron.png");
    pick(3);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_TRUE(book(3)->find("Cat")->isActive());
    // The books left take the reveals in order: book 4 shows the first, 200, in grey and not
    // multiplied, and book 5 shows the cat of the second.
    EXPECT_EQ(amountOn(4), CreditsEconomy::convertCredits(scaled(200)));
    EXPECT_EQ(book(4)->find("Amount")->component<Label>()->color(), Color::grey());
    EXPECT_TRUE(book(5)->find("Cat")->isActive());
    EXPECT_EQ(presenter->currentPayout, scaled(3000));
}

TEST_F(MagicCauldronBonusTest, WithoutATrailTheBookStillShowsTheMultipliedTotal)
{
    deal(good() + R"(, {"credits": 200}, )" + bad(), R"({"credits": 200})");
    // This has to follow the deal, which sets the game, and precede the picks. One good ingredient
    // makes 2X, so the 200 still becomes 400.
    game->multiplierSparkleTrailVfxTemplate = nullptr;
    pick(0);
    pick(1);
    waitFor("the next pick", [&] { return game->isInputEnabled; });
    EXPECT_EQ(amountOn(1), CreditsEconomy::convertCredits(scaled(400)));
    EXPECT_EQ(presenter->currentPayout, scaled(400));
}

// The sparkle that carries the multiplier to a book's credits flies at the size of the multiplier it leaves, drawn
// as the cauldron's own: made at the bonus's root in world units, it filled the whole screen with a stock sparkle,
// yellow and then white, for the second that it flew.
TEST_F(MagicCauldronBonusTest, TheMultipliersSparkleFliesSmallToTheBook)
{
    deal(good() + R"(, {"credits": 200}, )" + bad(), R"({"credits": 200})");
    pick(0);
    waitFor("the next pick", [&] { return game->isInputEnabled; });
    tap(book(1)->find("Collider"));
    // The wait ends on an effect of any kind, so the test relies on none being on the screen
    // before the sparkle.
    waitFor("the sparkle", [&] { return !screen->componentsInChildren<VisualEffectComponent>().empty(); });
    screenshot("manor01_cauldron_sparkle.png");
    const Ref<SceneObject> glow = screen->componentsInChildren<VisualEffectComponent>()[0]->sceneObject()->find("Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->component<Sprite>()->spriteName(), "art/manor01/bonus/spell_sparkle");
    const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(glow);
    ASSERT_TRUE(shown);
    // The limit follows the screen: at a height of 600 the glow must be less than 100 high.
    EXPECT_LT(shown->size.y, Screen::size().height / 6.0f) << "the sparkle covers the screen";
    waitFor("the next pick", [&] { return game->isInputEnabled; });
    EXPECT_EQ(presenter->currentPayout, scaled(400));
}

} // namespace
} // namespace casino
