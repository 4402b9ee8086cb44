#pragma once

#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {

/// A machine's round-based picking bonus played on a deal of the test's own: its board is the machine's challenge
/// scene, whose stages hold their picks as Screen/Stage<n>/Picks/Pick<i>.
template <typename Game>
class RoundPickemTest : public ChallengeTest {
public:
    /// `facesUnder` is where an item keeps its faces, when not directly under it.
    explicit RoundPickemTest(std::string machine, std::string facesUnder = "")
        : machine(std::move(machine))
        , facesUnder(std::move(facesUnder))
    {
    }

    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay(machine);
    }

    void deal(const List<DealtRound>& rounds)
    {
        dealRoundsInto<Game>("machines/" + machine + "/challenge", rounds);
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
    std::string amountOn(int stage, int index) const
    {
        return item(stage, index)->find("Amount/Label")->template component<Label>()->text();
    }
    static std::string credits(int64_t amount)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(amount));
    }
    static int64_t atBet(int64_t amount) { return CorePickData::scaledToWager(amount); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<Game> game;

private:
    std::string machine;
    std::string facesUnder;
};

} // namespace casino
