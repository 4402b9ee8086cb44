/*
 * Plays a pick game of twelve bones with fixed results and checks prizes, colours, sounds,
 * payments and how long it takes to close. Tapped bones take the picks in order. An "ends" or a
 * Win All finishes the picking, and the bones still closed then open one by one with the reveals,
 * in index order. After an "ends" they are grey and pay nothing, while after a Win All their
 * prizes are added to the payout and the total is shown in a second view. A tap during the reveal
 * opens the rest at once.
 */
#include "games/gen04/DogHouse.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

// Tints the icons of revealed bones that do not count. Their credits have a grey of their own,
// given next.
const Color grey{0.5f, 0.5f, 0.5f, 1};
const Color greyedCredits = *Color::fromHex("#9a9a9a");

/// The dog house played on a deal of the test's own: its twelve bones hide the picks and then the reveals, in order.
class DogHouseTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("gen04");
    }

    // The pay table describes just the two special cards, WINALL and BAD. A plain number such as
    // "120" has no card there and is worth the credits that its id spells out.
    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "dh",
            "cards": [{"id": "WINALL", "group_code": "WINALL", "collect_all": true}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true}]},
                {"group_code": "WINALL", "cards": [{"id": "WINALL", "group_code": "WINALL", "collect_all": true}]}]}]})")});
        dealInto<DogHouse>("machines/gen04/challenge", "dh", picks, reveals);
    }

    Ref<SceneObject> bone(int index) const { return screen->find("Screen/Stage/Yard/Bone" + std::to_string(index)); }
    std::string creditsOn(int index) const { return bone(index)->find("Amount")->component<Label>()->text(); }
    Color creditsColor(int index) const { return bone(index)->find("Amount")->component<Label>()->color(); }
    // The face is the name of the child that holds the icon: "Special" on a Win All, "Ender" on an
    // "ends".
    Color iconColor(int index, const char* face) const
    {
        return bone(index)->find(std::string(face) + "/Icon")->component<Sprite>()->color();
    }
    // The text for credits scaled to the wager. A bet multiplier is not part of it, so a test at a
    // higher bet multiplies the credits first.
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits));
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
};

TEST_F(DogHouseTest, AFirstEndsPaysNothingGreysEveryRevealAndClosesOneAndAHalfSecondsAfterIt)
{
    // The pick takes bone 0 and the eleven reveals take bones 1 to 11, so the Win All is on bone
    // 2, an "ends" on bone 3 and the 10 on bone 11.
    deal(R"("BAD")", R"("120", "WINALL", "BAD", "40", "60", "80", "25", "BAD", "30", "15", "10")");
    // Sounds are counted from here, so the checks look at the difference and not at the whole
    // list.
    const int revealSounds = timesHeard(DogHouse::REVEAL_ICON);
    tap(bone(0));
    const double picked = clock.elapsedSeconds();
    // 0.5 s, then 0.25 s after each of the eleven bones left, each ending on a frame, then 1.5 s.
    seconds(4.6);
    EXPECT_FALSE(hasEnded());
    EXPECT_EQ(timesHeard(DogHouse::REVEAL_ICON) - revealSounds, 11);
    EXPECT_EQ(creditsOn(1), shown(120));
    EXPECT_EQ(creditsColor(1), greyedCredits);
    EXPECT_EQ(iconColor(2, "Special"), grey);
    EXPECT_EQ(iconColor(3, "Ender"), grey);
    EXPECT_EQ(creditsColor(11), greyedCredits);
    screenshot("gen04_ends_first.png");
    waitFor("the end", [&] { return hasEnded(); });
    // The waits add up to 0.5 + 11 * 0.25 + 1.5 = 4.75 s. The checks at 4.6 and 5.2 s enclose that
    // and leave room for waits that run on to the end of a frame.
    EXPECT_LT(clock.elapsedSeconds() - picked, 5.2);
    EXPECT_EQ(presenter->currentPayout, 0);
    // The inside view belongs to a Win All and stays hidden after an "ends".
    EXPECT_FALSE(screen->find("Screen/Inside")->isActive());
}

TEST_F(DogHouseTest, AWinAllAfterTwoPrizesPaysThemAndEveryHiddenPrizeBrightAndShowsTheTotalInside)
{
    // Three picks leave nine reveals for bones 3 to 11: an "ends" on 3, the 300 on 4, a second Win
    // All on 9 and a 5 on each of the last two.
    deal(R"("100", "250", "WINALL")", R"("BAD", "300", "50", "BAD", "20", "10", "WINALL", "5", "5")");
    tap(bone(0));
    seconds(4);
    EXPECT_EQ(creditsOn(0), shown(100));
    // Touches the open bone again before the next pick. Had it counted, it would have used up the
    // 250, and bone 1 would have been the Win All.
    tapAt(screenPointOf(bone(0)));
    tap(bone(1));
    seconds(4);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(350)) << "an open bone takes no pick";
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(350));

    tap(bone(2));
    seconds(3.5);
    // The hidden prizes add 300 + 50 + 20 + 10 + 5 + 5 = 390 to the 350 already won, 740 in all.
    // They are paid before the view changes.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(350 + 300 + 50 + 20 + 10 + 5 + 5));
    EXPECT_EQ(creditsOn(4), shown(300));
    EXPECT_EQ(creditsColor(4), Color::white()) << "a Win All shows the prizes that it pays bright";
    EXPECT_EQ(iconColor(3, "Ender"), grey);
    // The second Win All is shown bright like the prizes, but adds nothing to the sum.
    EXPECT_EQ(iconColor(9, "Special"), Color::white());
    screenshot("gen04_win_all.png");
    waitFor("the inside view", [&] { return screen->find("Screen/Inside")->isActive(); });
    EXPECT_FALSE(screen->find("Screen/Stage")->isActive());
    EXPECT_EQ(screen->find("Screen/Inside/Total/Amount")->component<Label>()->text(), shown(740));
    screenshot("gen04_pup_party.png");
    // The inside view stays up for about three seconds, so the game is still open at 2.8 and over
    // by 3.2.
    seconds(2.8);
    EXPECT_FALSE(hasEnded());
    seconds(0.4);
    EXPECT_TRUE(hasEnded());
}

TEST_F(DogHouseTest, AtAHigherBetTheBonesTheWinAndTheTotalInsideShowWhatThePlayerIsPaid)
{
    // Set before the deal, so the whole game runs at three times the bet.
    BonusGameManager::instance()->currentMultiplier = 3;
    deal(R"("100", "WINALL")", R"("BAD", "300", "50", "BAD", "20", "10", "WINALL", "5", "5", "5")");
    tap(bone(0));
    seconds(4);
    EXPECT_EQ(creditsOn(0), shown(3 * 100));
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(3 * 100));
    tap(bone(1));
    seconds(3.5);
    EXPECT_EQ(creditsOn(3), shown(3 * 300)) << "a prize that the Win All takes";
    waitFor("the inside view", [&] { return screen->find("Screen/Inside")->isActive(); });
    // The prizes come to 100 + 395 = 495, and the player reads three times that, 1485 before the
    // scaling to the wager. The payout checked next stays at 495 without the multiplier.
    EXPECT_EQ(screen->find("Screen/Inside/Total/Amount")->component<Label>()->text(), shown(3 * 495));
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(495)) << "the presenter pays it at the bet";
}

TEST_F(DogHouseTest, ATapDuringTheRevealOpensTheRestAtOnceWithoutTheirSounds)
{
    deal(R"("BAD")", R"("120", "WINALL", "BAD", "40", "60", "80", "25", "BAD", "30", "15", "10")");
    const int revealSounds = timesHeard(DogHouse::REVEAL_ICON);
    tap(bone(0));
    // The first reveal comes at 0.5 s and the second would come at 0.75 s, so a tap at 0.6 s finds
    // exactly one bone opened with its sound.
    seconds(0.6);
    tapAt({Screen::width() / 2.0f, Screen::height() * 0.9f});
    frames(2);
    EXPECT_EQ(creditsOn(11), shown(10));
    EXPECT_EQ(timesHeard(DogHouse::REVEAL_ICON) - revealSounds, 1);
    // The tap cuts short the reveal but not the 1.5 s before closing: the game is still open after
    // 1.4 s and two frames, and over 0.2 s later.
    seconds(1.4);
    EXPECT_FALSE(hasEnded());
    seconds(0.2);
    EXPECT_TRUE(hasEnded());
}

} // namespace
} // namespace casino
