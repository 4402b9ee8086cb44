#pragma once

#include "core/Prelude.h"
#include "core/time/GameTimer.h"

namespace casino {

class JSON;

/// The countdown to the next daily bonus, and the day of the streak that it will pay.
class DailyBonusGameTimer : public GameTimer {
public:
    explicit DailyBonusGameTimer(const Shared<JSON>& data);
    void startTimer(double timeSeconds) override;

    bool isExpired() const override { return !isWaitingForNewTime && timeRemaining() < 1; }

    /// Keeps the bonus from reading as ready while its collection is in flight.
    static void markTimerActionCalled();

    /// The player's timer, if there is one.
    static Shared<DailyBonusGameTimer> current();

    /// From 1.
    int day();

    /// Holds the streak on this day for the rest of the session.
    void setDay(int day);
    /// A collection has been paid in this session: the next one is no longer the player's first, though the login
    /// said none had been made.
    void markCollected();

    static constexpr const char* NEVER_COLLECTED = "none";

    List<Shared<JSON>> rewards;
    bool isWaitingForNewTime = false;
    Shared<GameTimer> nextProgressionTimer;
    Shared<GameTimer> resetProgressionTimer;
    std::string dateLastCollected;

private:
    int _day = 1;
};

} // namespace casino
