/*
 * Keeps the countdown to the next daily bonus together with the streak day, which two further
 * timers move. The constructor fills everything from the server's data, and startTimer() restarts
 * the countdown and tells the button. Between markTimerActionCalled() and the next startTimer(),
 * the waiting flag keeps the bonus from counting as expired.
 */
#include "features/dailybonus/DailyBonusGameTimer.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "features/dailybonus/DailyBonusButton.h"

namespace casino {

namespace {

// About 1,157 days when counted in seconds, so timers set to it do not run out during play.
constexpr int longerThanAnySession = 99'999'999;

// Zero or less gives null, which day() takes as no change pending; a timer of zero seconds would
// instead read as expired at once.
Shared<GameTimer> timerIfAhead(int seconds)
{
    return seconds > 0 ? makeShared<GameTimer>(seconds) : nullptr;
}

} // namespace

DailyBonusGameTimer::DailyBonusGameTimer(const Shared<JSON>& data)
    : GameTimer(0)
{
    DailyBonusGameTimer::startTimer(data->getInt("seconds_left"));
    rewards = data->getJsonArray("rewards");
    dateLastCollected = data->hasKey("last_collection_at") ? data->getString("last_collection_at") : NEVER_COLLECTED;
    _day = data->getInt("current_payout_number");
    nextProgressionTimer = timerIfAhead(data->getInt("next_progression_in"));
    resetProgressionTimer = timerIfAhead(data->getInt("reset_progression_in"));
}

void DailyBonusGameTimer::startTimer(double timeSeconds)
{
    GameTimer::startTimer(timeSeconds);
    isWaitingForNewTime = false;
    if (const Held<DailyBonusButton> button = DailyBonusButton::instance())
        button->resetTimer();
}

void DailyBonusGameTimer::markTimerActionCalled()
{
    if (const Shared<DailyBonusGameTimer> timer = current())
        timer->isWaitingForNewTime = true;
}

Shared<DailyBonusGameTimer> DailyBonusGameTimer::current()
{
    // Null before there is a player, so callers have to test the result.
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    return player ? player->dailyBonusTimer : nullptr;
}

// Reading the day can change it. An expired reset timer wins and gives 1; otherwise an expired
// progression timer adds one and is dropped, so day 3 reads as 4 and stays 4 on later reads.
int DailyBonusGameTimer::day()
{
    if (resetProgressionTimer && resetProgressionTimer->isExpired()) {
        _day = 1;
    } else if (nextProgressionTimer && nextProgressionTimer->isExpired()) {
        ++_day;
        nextProgressionTimer.reset();
    }
    return _day;
}

void DailyBonusGameTimer::setDay(int day)
{
    _day = day;
    nextProgressionTimer = makeShared<GameTimer>(longerThanAnySession);
    resetProgressionTimer = makeShared<GameTimer>(longerThanAnySession);
}

void DailyBonusGameTimer::markCollected()
{
    dateLastCollected = std::to_string(GameTimer::currentTime());
}

} // namespace casino
