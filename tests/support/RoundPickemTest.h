#pragma once

#include "platform/scene/SceneObject.h"
#include "store/CreditsEconomy.h"
#include "tests/support/MachineChallengeTest.h"

namespace casino {

/// A machine's round-based picking bonus played on a deal of the test's own: its board is the machine's challenge
/// scene, whose stages hold their picks as Screen/Stage<n>/Picks/Pick<i>.
template <typename Game>
class RoundPickemTest : public MachineChallengeTest {
public:
    /// `facesUnder` is where an item keeps its faces, when not directly under it.
    explicit RoundPickemTest(std::string machine, std::string facesUnder = "")
        : MachineChallengeTest(std::move(machine))
        , facesUnder(std::move(facesUnder))
    {
    }

    void deal(const List<DealtRound>& rounds)
    {
        dealRoundsInto<Game>(challengeScene(), rounds);
        game = screen->component<Game>();
    }
    Ref<SceneObject> item(int stage, int index) const
    {
        return screen->find("Screen/Stage" + std::to_string(stage) + "/Picks/Pick" + std::to_string(index));
    }
    void pick(int stage, int index)
    {
        tap(item(stage, index));
        waitFor("the pick to settle", [&] { return game->inputEnabled || hasEnded(); }, 20);
    }
    /// Whether a revealed item shows that face ("Coins", "Ender", "Special" and the like).
    bool shows(int stage, int index, const std::string& face) const
    {
        return item(stage, index)->find(facesUnder + face)->isActiveSelf();
    }
    using MachineChallengeTest::amountOn;
    std::string amountOn(int stage, int index) const { return amountOn(item(stage, index)); }
    static std::string credits(int64_t amount) { return CreditsEconomy::convertCredits(atBet(amount)); }

    Ref<Game> game;

private:
    std::string facesUnder;
};

} // namespace casino
