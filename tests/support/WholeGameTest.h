#pragma once

#include "tests/support/GameTest.h"

namespace casino {

/// The game played through as a player would, for tests that break it on purpose and see that it recovers.
///
/// Errors are expected of a game that is being broken, so any may be logged; a caught fault still fails the test.
class WholeGameTest : public GameTest {
public:
    static constexpr const char* machine = "orchard01";

    WholeGameTest();
    ~WholeGameTest() override;

    /// Whether `./check fuzz` asked for the long runs.
    static bool isLongRun();
    /// What the server is told to force for the first bonus of the machine's record.
    static std::string firstBonusOf(const std::string& key);

    /// A new device: a new storage folder, so that the next start is a new player's.
    void useNewDevice();

    /// What the server offers every player of a visit: a race to riches whose first stop holds a mystery gift and
    /// whose others pay coins, a daily race that a few losing spins win, and a charm held in the inbox.
    static DataNode visitTables();

    /// One visit: a new player logs in, looks into the VIP room, turns on a charm, spins to a stop of the race to
    /// riches and plays its mystery gift, plays a bonus, claims the daily race's prize, and buys credits on the
    /// device's store and through the economy library.
    void playVisit();

    void visitVipRoom();
    void activateHeldCharm();
    void claimDailyRace();
    void buyCredits();
    void buyThroughEconomy();

    /// Whatever state the game is in, gets to the lobby as a player would: by closing dialogs, logging in again and
    /// waiting out a reset. Fails the test if the game cannot be left.
    void getBackToLobby(double timeLimit = 300);
    /// Goes into the machine, spins, and checks that the balance shown is the server's.
    void expectPlayableWithServersBalance();

    /// Faults caught and logged so far.
    int caughtFaults() const { return m_caughtFaults; }
    const std::string& firstCaughtFault() const { return m_firstCaughtFault; }

private:
    void noteLogged(LogLevel level, const std::string& message);

    LogOutput::Listener m_faults;
    int m_caughtFaults = 0;
    std::string m_firstCaughtFault;
};

} // namespace casino
