// The analytics service's recorded events: named durations, counted into logarithmic histograms.

#include "sdk/analytics/AnalyticsService.h"
#include "sdk/logging/Logger.h"
#include "sdk/util/StringUtil.h"

#include <algorithm>
#include <cmath>

namespace sdk::analytics {

namespace {

using Logged = Log<AnalyticsService>;

/// The bucket of the duration at this zero-based position.
int bucketAtPosition(const std::vector<uint16_t>& buckets, int position)
{
    // The position must lie between 0 and the total count minus 1; anything else ends at the last
    // bucket. With counts {2, 0, 3}, position 1 is in bucket 0 and position 2 in bucket 2. An
    // empty bucket is passed over.
    int below = 0;
    for (size_t i = 0; i < buckets.size(); ++i) {
        if (below <= position && position < below + buckets[i])
            return static_cast<int>(i);
        below += buckets[i];
    }
    return static_cast<int>(buckets.size()) - 1;
}

} // namespace

// Worked out once, with 0 meaning not yet known. The index of the longest allowed time is itself a
// valid bucket, hence the added 1.
int AnalyticsService::RecordedEventBucketSize()
{
    if (CachedRecordedEventBucketSize == 0)
        CachedRecordedEventBucketSize = GetUnsafeRecordedEventBucketIndex(MaxRecordedEventTime.totalMilliseconds()) + 1;
    return CachedRecordedEventBucketSize;
}

// Takes the logarithm to the chosen base, so buckets widen with the duration: with a base of 2,
// 100 ms would give 6.64 and so bucket 6. The number must be positive, because the logarithm of 0
// is not finite and cannot be cast to int.
int AnalyticsService::GetUnsafeRecordedEventBucketIndex(double number) const
{
    return static_cast<int>(std::log(number) / std::log(RecordedEventTimePowerBase));
}

// The clamped value is handed back through sanitizedNumber, next to the index.
int AnalyticsService::GetRecordedEventBucketIndex(double number, double& sanitizedNumber)
{
    // The lower limit of 1 keeps the logarithm from going below 0: a duration of 0.4 ms is treated
    // as 1 and lands in bucket 0.
    sanitizedNumber = std::clamp(number, 1.0, MaxRecordedEventTime.totalMilliseconds());
    return std::min(GetUnsafeRecordedEventBucketIndex(sanitizedNumber), RecordedEventBucketSize() - 1);
}

// A refused call sets eventId to its default value, so the caller is not left holding an id from
// an earlier event.
bool AnalyticsService::BeginRecordedEvent(Text eventName, RecordedEventId& eventId)
{
    Logged::Trace("Analytics Core service: BeginRecordedEvent('{0}')", eventName);
    if (!CheckStarted("BeginRecordedEvent")) {
        eventId = RecordedEventId{};
        return false;
    }
    if (!eventName || eventName->empty()) {
        LogError("EventName can't be null or empty.");
        eventId = RecordedEventId{};
        return false;
    }
    eventId = RecordedEventId{mNextEventId};
    // The counter skips the invalid id when it comes round and goes on from the first valid one.
    if (++mNextEventId == RecordedEventId::InvalidEventId)
        mNextEventId = RecordedEventId::FirstValidEventId;

    // An id still begun after the counter has gone all the way round is taken over by the new event.
    mBegunRecordedEvents.insert_or_assign(
        eventId, InitialRecordedEvent{mCurrentGamePhase, mCurrentUserData, *eventName, ElapsedTime()});
    InternalHeartBeat(false);
    return true;
}

// The id works once: after a successful end the entry is gone, and a second call reports an
// unknown event unless the id has been given out again.
bool AnalyticsService::EndRecordedEvent(RecordedEventId eventId)
{
    const auto found = mBegunRecordedEvents.find(eventId);
    if (found == mBegunRecordedEvents.end()) {
        LogError("Analytics Core service: EndRecordedEvent('unknown')");
        return false;
    }
    Logged::Trace("Analytics Core service: EndRecordedEvent('{0}')", found->second.EventName);
    // On refusal the entry stays in the map, so the event can still be ended later.
    if (!CheckStarted("EndRecordedEvent"))
        return false;

    const TimeSpan now = ElapsedTime();
    // Copied because the erase on the next line destroys the entry, while its fields are needed
    // for the key and the hook. They hold the phase and user data from the beginning of the event,
    // so it counts there even if the game has moved on.
    const InitialRecordedEvent event = found->second;
    mBegunRecordedEvents.erase(found);
    const double duration = (now - event.BeginTime).totalMilliseconds();
    AddRecordedEvent(RecordedEventKey(event), duration);
    hooks->RaiseRecordedEvent(event.Phase, event.UserData, event.EventName, duration);
    return true;
}

// The duration is in milliseconds, measured by the caller, and is filed under the phase and user
// data current now.
bool AnalyticsService::OnRecordedEvent(Text eventName, double eventDuration)
{
    Logged::Trace("Analytics Core service: OnRecordedEvent('{0}', {1})", eventName, eventDuration);
    if (!CheckStarted("OnRecordedEvent"))
        return false;
    // A key without a name could not be ordered among the others.
    if (!eventName || eventName->empty()) {
        LogError("EventName can't be null or empty.");
        return false;
    }
    AddRecordedEvent(RecordedEventKey(mCurrentGamePhase, mCurrentUserData, *eventName), eventDuration);
    hooks->RaiseRecordedEvent(mCurrentGamePhase, mCurrentUserData, eventName, eventDuration);
    return true;
}

// Both ways of recording meet here. The sample goes into the histogram for its key, made on first
// use, and then a send of all histograms may follow.
void AnalyticsService::AddRecordedEvent(const RecordedEventKey& key, double duration)
{
    RecordedEventSamples& samples = mRecordedEventSamples.try_emplace(key, RecordedEventBucketSize()).first->second;
    // Uses the duration before clamping, so the reported maximum can exceed the longest time the
    // buckets cover.
    if (duration > samples.MaxTime)
        samples.MaxTime = static_cast<float>(duration);

    double sanitized = 0;
    const int bucket = GetRecordedEventBucketIndex(duration, sanitized);
    // Counts and totals are halved together so that each bucket's mean stays nearly the same.
    // Halving the counts alone would about double the means.
    if (samples.Buckets[bucket] == UINT16_MAX) {
        for (uint16_t& count : samples.Buckets)
            count >>= 1;
        for (float& total : samples.TotalPerBucket)
            total *= 0.5f;
    }
    ++samples.Buckets[bucket];
    // Adds the real duration, not the clamped one, so the mean of an outer bucket can lie outside
    // that bucket's range.
    samples.TotalPerBucket[bucket] += static_cast<float>(duration);

    const DateTime now = UtcNow();
    const TimeSpan interval =
        TimeSpan::fromSeconds(SendRecordedEventEveryTimeSpan.totalSeconds() * CurrentSentRecordedEventLimiter);
    // The limiter scales the wait and is itself multiplied after each send, which changes the
    // spacing from one send to the next. The new sample is already counted at this point and goes
    // out with the rest.
    if (mLastTimeSentRecordedEventUtc + interval <= now) {
        CalculateRecordedEventsAndSend();
        CurrentSentRecordedEventLimiter *= SentRecordedEventLimiterMultiplier;
        mLastTimeSentRecordedEventUtc = now;
    }
}

void AnalyticsService::CalculateRecordedEventsAndSend()
{
    for (auto& [key, samples] : mRecordedEventSamples)
        CalculateRecordedEventTimesAndSend(key, samples);
}

// Sends average, percentiles and maximum for one key, then empties its histogram. With 100, 100,
// 100 and 900 ms, and 900 in a bucket of its own, the average is 300, p50 is at position 2 and
// gives 100, and p90 to p99 are at position 3 and give 900.
void AnalyticsService::CalculateRecordedEventTimesAndSend(
    const RecordedEventKey& key, RecordedEventSamples& eventSamples)
{
    const std::vector<uint16_t>& b = eventSamples.Buckets;
    const std::vector<float>& t = eventSamples.TotalPerBucket;
    int n = 0;
    float total = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        n += b[i];
        total += t[i];
    }
    // Keys stay in the map after a send, so one without new samples is skipped here before the
    // division by n.
    if (n == 0)
        return;

    const int average = static_cast<int>(total / static_cast<float>(n));
    // Gives the mean duration inside a bucket, which is closer than the bucket's limits. It
    // divides by the count, so the bucket must not be empty; positions below n make sure of that.
    const auto meanOf = [&](int bucket) { return static_cast<double>(t[bucket] / static_cast<float>(b[bucket])); };
    double p50, p90, p95, p99;
    if (n == 1) {
        const auto first = std::find_if(b.begin(), b.end(), [](uint16_t count) { return count != 0; });
        p50 = p90 = p95 = p99 = meanOf(static_cast<int>(first - b.begin()));
    } else {
        p50 = meanOf(bucketAtPosition(b, n / 2));
        p90 = meanOf(bucketAtPosition(b, 9 * n / 10));
        p95 = meanOf(bucketAtPosition(b, 95 * n / 100));
        p99 = meanOf(bucketAtPosition(b, 99 * n / 100));
    }
    // Rounds the longest duration to the nearest millisecond.
    const int p100 = static_cast<int>(eventSamples.MaxTime + 0.5);

    const std::pair<const char*, double> values[] = {
        {"average", average}, {"p50", p50}, {"p90", p90}, {"p95", p95}, {"p99", p99}, {"p100", p100}};
    if (LogServiceWrapper) {
        facades::LogPerformanceBuilder builder;
        FillBuilder(builder);
        builder.NumberOfSamples = n;
        LogServiceWrapper->StartBatch();
        for (const auto& [suffix, value] : values) {
            builder.Category = "event_" + key.EventName + "_" + suffix;
            builder.FrameTime = value;
            LogServiceWrapper->LogPerformance(builder);
        }
        LogServiceWrapper->EndBatch();
    } else {
        const std::string phase = GetCurrentGamePhase(key.Phase, key.UserData);
        const std::string samples = StringUtil::ToStringInvariant(n);
        for (const auto& [name, value] : values) {
            // This route sends whole milliseconds with the fraction dropped, whereas the builder
            // above receives the percentiles unrounded.
            mTrackServiceFacade->LogCount("performance", static_cast<int>(value),
                Taxonomy(Taxonomy::UseNamedParameters, "event_" + key.EventName, phase, name, samples, std::nullopt),
                std::nullopt, nullptr);
        }
    }

    // Comes last because b and t refer to these vectors. Counts, totals and maximum must be
    // cleared together, or the next report would mix two periods.
    std::fill(eventSamples.Buckets.begin(), eventSamples.Buckets.end(), 0);
    std::fill(eventSamples.TotalPerBucket.begin(), eventSamples.TotalPerBucket.end(), 0.0f);
    eventSamples.MaxTime = 0;
}

} // namespace sdk::analytics
