/*
 * Plays the knife game's miss and stab on a small JSON scene and checks what shows, what moves and
 * what is reported at set moments. The fixture fills the payout before it spawns the scene, and
 * the tests then step time by hand against the clip lengths written in that JSON. A recorder
 * stands in for the caller and notes the reported value together with the label's state at that
 * instant. The waits are sums of those clip lengths, so a changed length needs its waits changed
 * too.
 */
#include "games/ted01/PartyTimeKnifeGame.h"
#include "bonus/BonusGamePresenter.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/GameTest.h"

#include <optional>

namespace casino {
namespace {

/// The knife game on props of its own: Teddy's loop takes 0.5 s, his miss 0.4 s and his stab 0.6 s.
class PartyTimeKnifeGameTest : public GameTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        // The credits are written as the player's economy shows them.
        startToLobby();
        // Set ahead of the spawn, so the amount is in place whenever the game writes its Win
        // label.
        BonusGamePresenter::portalPayout = 1234;
        // The component's strings name the children below. Both result labels start inactive, so
        // one that shows was switched on by the game.
        root = spawnJson(R"({"components": {"PartyTimeKnifeGame": {"tedAnimation": "Ted", "tableStab1": "Mark1",
            "tableStab2": "Mark2", "tableStab3": "Mark3", "indexFinger": "Finger", "stabArea": "Area",
            "winLabel": "Win", "resultSurvivedLabel": "Survived", "resultStabbedLabel": "Stabbed"}},
            "children": {
                "Ted": {"components": {"ClipPlayer": {"defaultClip": "loop", "clips": {
                    "loop": {"length": 0.5, "tracks": {"scale": [1, 1.1]}},
                    "miss": {"length": 0.4, "tracks": {"scale": [1, 0.9]}},
                    "stab": {"length": 0.6, "tracks": {"scale": [1, 1.2]}}}}}},
                "Mark1": {"components": {"ClipPlayer": {"clips": {"table_stab_mark1": {"length": 2, "tracks": {"scale": [1, 2]}}}}}},
                "Mark2": {"components": {"ClipPlayer": {"clips": {"table_stab_mark2": {"length": 2, "tracks": {"scale": [1, 2]}}}}}},
                "Mark3": {"components": {"ClipPlayer": {"clips": {"table_stab_mark3": {"length": 2, "tracks": {"scale": [1, 2]}}}}}},
                "Finger": {"components": {"ClipPlayer": {"clips": {"index_finger": {"length": 2, "tracks": {"scale": [1, 2]}}}}}},
                "Area": {"components": {"ClipPlayer": {"clips": {"stab_area": {"length": 2, "tracks": {"scale": [1, 2]}}}}}},
                "Win": {"components": {"Label": {}}},
                "Survived": {"active": false, "components": {"Label": {"text": "SURVIVED"}}},
                "Stabbed": {"active": false, "components": {"Label": {"text": "STABBED"}}}}})");
        game = root->component<PartyTimeKnifeGame>();
        frames(1);
    }
    void TearDown() override
    {
        // The payout is static and would otherwise carry over into the next test.
        BonusGamePresenter::portalPayout = 0;
        GameTest::TearDown();
    }

    float areaSpeed() const { return root->find("Area")->component<ClipPlayer>()->state("stab_area")->speed; }
    bool shows(const char* label) const { return root->find(label)->isActive(); }
    Delegate<void(bool)> recorder()
    {
        // The label is looked up inside the callback because it is hidden again by the time the
        // test can check.
        return [this](bool stabbed) {
            heard = stabbed;
            labelShownWhenHeard = shows(stabbed ? "Stabbed" : "Survived");
        };
    }

    Ref<SceneObject> root;
    Ref<PartyTimeKnifeGame> game;
    // Empty means that no report came, which a plain bool could not tell from a reported miss.
    std::optional<bool> heard;
    bool labelShownWhenHeard = false;
};

TEST_F(PartyTimeKnifeGameTest, TheMissReportsFalseAndTheStabTrueOneSecondAfterTheirLabelShows)
{
    EXPECT_EQ(root->find("Win")->component<Label>()->text(), CreditsEconomy::convertCredits(1234));
    EXPECT_EQ(areaSpeed(), 0) << "frozen at its first frame";
    for (const bool stab : {false, true}) {
        SCOPED_TRACE(stab ? "stab" : "miss");
        heard.reset();
        if (stab)
            game->doStabResult(recorder());
        else
            game->doMissResult(recorder());
        seconds(0.1f);
        EXPECT_EQ(areaSpeed(), stab ? 1 : 0) << "the stab area moves in the stab only";
        // Ends 0.05 s after the label is due: 0.5 + 0.4 + 0.05 = 0.95 s from the start for the
        // miss, 1.15 s for the stab. One more second then passes the callback by the same margin.
        seconds(0.5f + (stab ? 0.6f : 0.4f) - 0.1f + 0.05f);
        EXPECT_TRUE(shows(stab ? "Stabbed" : "Survived"));
        EXPECT_FALSE(heard);
        seconds(1);
        ASSERT_TRUE(heard);
        EXPECT_EQ(*heard, stab);
        EXPECT_TRUE(labelShownWhenHeard) << "the callback comes before the label goes";
        EXPECT_FALSE(shows(stab ? "Stabbed" : "Survived"));
        EXPECT_EQ(areaSpeed(), 0) << "every prop stops";
    }
}

TEST_F(PartyTimeKnifeGameTest, APlainMissPlaysItsWholeSequenceAndCallsNothing)
{
    // Set so that a call would be heard: heard must still be empty at 2.05 s, past the 1.9 s at
    // which the reported miss calls back.
    game->postGameCallback = recorder();
    game->doMiss();
    seconds(0.95f);
    EXPECT_TRUE(shows("Survived"));
    seconds(1.1f);
    EXPECT_FALSE(shows("Survived"));
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace casino
