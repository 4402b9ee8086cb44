#pragma once

#include "tests/support/GameTest.h"

namespace casino {

class ModularPickingGameVariant;
class PickingGameBase;

/// A machine played in the real game, whose picking bonuses are played by tapping their boards as an impatient
/// player would, double taps and all.
class MachinePlayTest : public GameTest {
public:
    void enter(const std::string& key);
    /// From the lobby into the machine, or from the one that the test has open by way of the lobby, unless it is that
    /// one.
    void moveTo(const std::string& key);
    /// Raises the player to level 199, whose bets reach a million, and plays the open machine at its highest bet.
    void playAtTheHighestBet();
    /// Plays the open machine at the first bet of its ladder, whose figures are the fewest credits that it pays.
    void playAtTheLowestBet();

    /// The picking bonus that is being played, if any.
    static Ref<PickingGameBase> board();
    /// The picking round of the modular bonus that is being played, if any.
    static Ref<ModularPickingGameVariant> modularRound();
    static bool isBoardShown() { return board() || modularRound(); }
    /// A challenge bonus of a machine's own class, which lays out its own items, if one is being played.
    static bool isOwnChallengeShown();

    /// Taps whatever the bonus offers, twice at a time now and then, until it ends.
    void playOwnChallenge();
    /// Taps button after button, whether the game is ready for it or not.
    void playBoard();

    void expectCreditsAgree();

    /// Whether a bonus's summary is read whole, its figures all in, and then collected, as a player who reads it does.
    /// Otherwise it is closed as it opens, as a hurried player closes it.
    bool readsSummaries = false;

protected:
    bool showsOwnBonus() override { return isSummaryToRead() || isBoardShown(); }
    void playOwnBonus() override;

    /// Names the pictures that showStep() takes; empty takes none.
    std::string stepPicture;
    int stepCount = 0;

    void showStep(const std::string& what);

private:
    bool isSummaryToRead() const;
    /// Waits for the summary's last figure, reads it a moment, pictured where the steps are, and collects.
    void readSummary();
    /// The round of the board whose buttons the player can pick now.
    int roundInPlay();

    std::string machineOpen;
};

} // namespace casino
