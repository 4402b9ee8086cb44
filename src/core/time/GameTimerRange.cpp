/*
 * Keeps a window of time on two countdown timers, one to its start and one to its end, and derives
 * the state, the time left and the texts from them. Registering a label, or a function for the
 * end, puts the range on a shared list. The static update walks that list at a pace set by a
 * shared throttle timer. Each tick rewrites the labels first; a range that has run out then leaves
 * the list and fires its event. A function with a lead time goes to a helper range that ends
 * sooner and reports the range it stands for.
 */
#include "core/time/GameTimerRange.h"

#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "platform/text/RichText.h"

#include <algorithm>

namespace casino {

namespace {

constexpr int secondsBetweenPasses = 1;

/// A game reset leaves these alone: the ranges of the old session simply run out.
List<Shared<GameTimerRange>> updateList;
Shared<GameTimer> timerThrottle;

void forgetTimerRanges()
{
    updateList.clear();
    timerThrottle = nullptr;
}

// Restarts an existing timer in place instead of replacing it, so code that holds the public
// endTimer follows the new date.
void countDownTo(int timestamp, Shared<GameTimer>& timer, DateTime& date)
{
    if (timestamp < 1) {
        timer = nullptr;
        return;
    }
    if (timer)
        timer->startTimer(timestamp - GameTimer::currentTime());
    else
        timer = GameTimer::createWithEndDateTimestamp(timestamp);
    date = DateTime::fromUnixSeconds(timestamp);
}

std::string colored(const std::string& richTextColor, const std::string& text)
{
    return richTextColor.empty() ? text : richTextColor + text + "</color>";
}

} // namespace

REGISTER_SHUTDOWN(forgetTimerRanges);

GameTimerRange::GameTimerRange(int startTimestamp, int endTimestamp, bool isRangeEnabled)
{
    if (isRangeEnabled)
        startTimers(startTimestamp, endTimestamp);
}

Shared<GameTimerRange> GameTimerRange::createWithTimeRemaining(int secondsRemaining)
{
    // 1 is the smallest timestamp that countDownTo accepts. With 0 there would be no start timer,
    // and getState would answer Unknown instead of During.
    constexpr int longAgo = 1;
    return makeShared<GameTimerRange>(longAgo, GameTimer::currentTime() + secondsRemaining);
}

void GameTimerRange::init(int startTimestamp, int endTimestamp)
{
    startTimers(startTimestamp, endTimestamp);
}

void GameTimerRange::startTimers(int startTimestamp, int endTimestamp)
{
    // An open end passes only with a start that is no larger: 0 and 0 drop both timers, while 100
    // and 0 return here with the old window intact.
    if (endTimestamp < startTimestamp)
        return;
    this->startTimestamp = startTimestamp;
    this->endTimestamp = endTimestamp;
    countDownTo(startTimestamp, startTimer, startDate);
    countDownTo(endTimestamp, endTimer, endDate);
}

GameTimerRange::State GameTimerRange::getState() const
{
    // One open side is enough for Unknown, so a range without a start is never active, even while
    // its time remaining counts down.
    if (!startTimer || !endTimer)
        return State::Unknown;
    // The end is tested first because the start has normally expired by then too, and testing it
    // first would report During.
    if (endTimer->isExpired())
        return State::After;
    return startTimer->isExpired() ? State::During : State::Before;
}

bool GameTimerRange::isActive() const
{
    return getState() == State::During;
}

bool GameTimerRange::isExpired() const
{
    // A range without an end timer counts as expired, so registerFunction ignores it and its next
    // tick takes it off the list.
    return !endTimer || endTimer->isExpired();
}

int GameTimerRange::timeRemaining() const
{
    return endTimer ? endTimer->timeRemaining() : 0;
}

std::string GameTimerRange::timeRemainingFormatted() const
{
    return endTimer ? endTimer->timeRemainingFormatted() : "";
}

std::string GameTimerRange::timeRemainingFormattedMS(float space) const
{
    return endTimer ? endTimer->timeRemainingFormattedMS(space) : "";
}

std::string GameTimerRange::startDateFormatted() const
{
    return CommonText::formatDateTime(startDate);
}

std::string GameTimerRange::endDateFormatted() const
{
    return CommonText::formatDateTime(endDate);
}

Shared<GameTimerRange> GameTimerRange::effectiveMainTimer()
{
    return mainTimer ? mainTimer : Shared<GameTimerRange>(this);
}

void GameTimerRange::registerLabel(
    const Ref<RichText>& label, TimeFormat format, bool keepCurrentText, const std::string& richTextColor)
{
    // The base text is stored without the time, so every rewrite starts from it instead of adding
    // to the previous countdown.
    const std::string baseText = keepCurrentText ? label->text() : "";
    label->setText(colored(richTextColor, baseText + formatted(format)));
    joinUpdateList();
    // Registering a bound label again rewrites it now but keeps the first base text and colour for
    // later passes.
    if (format == TimeFormat::REMAINING && !isBound(label))
        boundLabels.push_back({label, baseText, richTextColor});
}

void GameTimerRange::clearLabels()
{
    boundLabels.clear();
}

void GameTimerRange::updateText()
{
    // Bindings whose label has gone are dropped first, since the loop below uses each label
    // unchecked.
    std::erase_if(boundLabels, [](const BoundLabel& bound) { return !bound.label; });
    for (const auto& [label, baseText, richTextColor] : boundLabels)
        label->setText(colored(richTextColor, baseText + timeRemainingFormatted()));
}

void GameTimerRange::registerFunction(const onExpireDelegate& function, const Shared<Dict>& args, int triggerTime)
{
    if (isExpired())
        return;

    if (triggerTime == 0) {
        // With 100 seconds left and a triggerTime of 30, the delay is 70: a helper range ending in
        // 70 seconds takes the function with triggerTime 0 and so joins the list itself.
        joinUpdateList();
    } else if (const int delay = timeRemaining() - triggerTime; triggerTime > 0 && delay > 0) {
        const auto early = makeShared<GameTimerRange>(GameTimer::currentTime(), GameTimer::currentTime() + delay);
        early->mainTimer = effectiveMainTimer();
        early->registerFunction(function, args);
        return;
    }

    // Removing before adding keeps a function that is registered twice from being called twice.
    timerExpiredEvent.remove(function);
    timerExpiredEvent.add(function);
    if (!args)
        return;
    // All functions of a range share one Dict, so each callback also receives the arguments that
    // were registered with the others.
    if (!arguments)
        arguments = Dict::create();
    if (!arguments->merge(args))
        logWarning("GameTimerRange::registerFunction - Couldn't merge args");
}

void GameTimerRange::removeFunction(const onExpireDelegate& function)
{
    // This reaches only the range's own event; a function that was handed to a helper range stays
    // there.
    timerExpiredEvent.remove(function);
}

void GameTimerRange::clearEvent()
{
    timerExpiredEvent.clear();
}

void GameTimerRange::callEvent()
{
    // Fires at once and keeps the functions, so they are called again when the range ends.
    timerExpiredEvent(arguments, effectiveMainTimer());
}

void GameTimerRange::update()
{
    if (!timerThrottle)
        timerThrottle = makeShared<GameTimer>(secondsBetweenPasses);
    // The throttle starts with a full interval, so the first pass comes a second after the first
    // call.
    if (!timerThrottle->isExpired())
        return;

    // A range that was a member of something else has gone with its owner.
    std::erase(updateList, nullptr);
    // Callbacks may add ranges, which wait for the next pass.
    for (const Shared<GameTimerRange>& range : List<Shared<GameTimerRange>>(updateList.rbegin(), updateList.rend())) {
        // The loop walks a reversed copy because tick and the callbacks change updateList. An
        // entry can still become null during the pass, when an earlier callback destroys the owner
        // of a later range.
        if (range)
            range->tick();
    }
    timerThrottle->startTimer(secondsBetweenPasses);
}

std::string GameTimerRange::formatted(TimeFormat format) const
{
    switch (format) {
    case TimeFormat::END_DATE:
        return endDateFormatted();
    case TimeFormat::START_DATE:
        return startDateFormatted();
    case TimeFormat::REMAINING:
        return timeRemainingFormatted();
    }
    return {};
}

bool GameTimerRange::isBound(const Ref<RichText>& label) const
{
    return std::ranges::any_of(boundLabels, [&label](const BoundLabel& bound) { return bound.label == label; });
}

void GameTimerRange::joinUpdateList()
{
    if (!updateList.contains(this))
        updateList.emplace_back(this);
}

void GameTimerRange::tick()
{
    updateText();
    if (!isExpired())
        return;

    // The range leaves before it calls back, so that a callback may start it again and register anew.
    updateList.remove(this);
    // The event is emptied before the calls, so what a callback registers lands in a fresh event
    // and waits for the next end.
    const auto callbacks = std::exchange(timerExpiredEvent, {});
    guarded("GameTimerRange", [&] { callbacks(arguments, effectiveMainTimer()); });
}

} // namespace casino
