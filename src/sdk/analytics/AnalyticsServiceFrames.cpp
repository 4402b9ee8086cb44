// The analytics service's interactive state, load times and frame-time histograms.

#include "platform/base/EnumNames.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/util/StringUtil.h"

#include <cmath>

namespace sdk::analytics {

namespace {

using Logged = Log<AnalyticsService>;

// OnStartInteractive tests for LoadType::None before a load is reported, so the empty name is not
// sent for it. A new load type needs its own case here.
const char* categoryOf(AnalyticsService::LoadType type)
{
    switch (type) {
    case AnalyticsService::LoadType::ColdBoot:
        return "cold_boot";
    case AnalyticsService::LoadType::AfterResume:
        return "after_resume";
    case AnalyticsService::LoadType::AfterStopInteractive:
        return "phase_transition";
    default:
        return "";
    }
}

/// The bucket holding the target-th value, counting from 1.
int bucketOfFrame(const std::vector<uint16_t>& buckets, int target)
{
    // Adds up the counts until the target falls inside a bucket's share. With counts {2, 0, 3},
    // target 2 gives bucket 0 and target 3 gives bucket 2; an empty bucket cannot match. A target
    // of 0, or one above the total, matches nothing and falls through to the last bucket.
    int below = 0;
    for (size_t i = 0; i < buckets.size(); ++i) {
        if (below < target && target <= below + buckets[i])
            return static_cast<int>(i);
        below += buckets[i];
    }
    return static_cast<int>(buckets.size()) - 1;
}

// An empty histogram also gives 0, so the caller has to rule that case out first.
int firstFilledBucket(const std::vector<uint16_t>& buckets)
{
    for (size_t i = 0; i < buckets.size(); ++i) {
        if (buckets[i] != 0)
            return static_cast<int>(i);
    }
    return 0;
}

} // namespace

// User data that is missing or empty adds no dash. A phase named Menu with user data shop gives
// "Menu-shop".
std::string AnalyticsService::GetCurrentGamePhase(GamePhase phase, Text userData)
{
    std::string label = platform::enumName(phase);
    if (userData && !userData->empty())
        label += "-" + *userData;
    return label;
}

// The device, client and carrier fields are copied from cached members, while memory use is asked
// of DeviceInfo on each call. The phase is a parameter so that a histogram can be sent under the
// phase it was collected in, not the current one.
void AnalyticsService::FillBuilder(facades::LogBuilderBase& builder, GamePhase gamePhase, Text userData) const
{
    builder.GamePhase = GetCurrentGamePhase(gamePhase, userData);
    builder.AppVersion = mInitSettings.AppVersion;
    builder.MemoryUsageMB = DeviceInfo::CurrentMemoryMB();
    builder.SessionId = mSessionId;
    builder.DeviceModel = mCachedDeviceModel;
    builder.ClientId = mCachedClientId;
    builder.DeviceMemoryMB = mCachedDeviceMemoryMB;
    builder.CarrierName = mCachedCarrierName;
}

void AnalyticsService::FillBuilder(facades::LogBuilderBase& builder) const
{
    FillBuilder(builder, mCurrentGamePhase, mCurrentUserData);
}

// A refused call changes no state, raises no hook and sends no heartbeat. An accepted one ends the
// running load measurement, if there is one, before it moves to the new state.
bool AnalyticsService::OnStartInteractive(Text userData)
{
    Logged::Trace("Analytics Core service: OnStartInteractive()");
    if (!CheckStarted("OnStartInteractive"))
        return false;
    // After a pause and a resume the app may say again that it is interactive.
    if (mIsAppInteractive && mLastState != GameState::ResumedApp) {
        LogError("OnStartInteractive() has been called twice.");
        return false;
    }
    // Has to come before the load report, because FillBuilder labels that report with the current
    // user data.
    mCurrentUserData = userData.value_or("");

    if (mLoadType != LoadType::None)
        reportLoadTime(userData);

    ChangeState(GameState::StartedInteractive);
    // Just the first interactive start sets the beginning of active time; later ones keep it for
    // as long as mAfterStartInteractive stays set. OnCrash passes this time on when it records the
    // end of the session.
    if (!mAfterStartInteractive)
        mActiveSessionUtc = mLastStateTimeUtc;
    mAfterStartInteractive = true;
    mIsAppInteractive = true;

    LogVisit();
    hooks->RaiseStartInteractive(mCurrentUserData);
    InternalHeartBeat(false);
    return true;
}

// Closes the current load measurement and sends it one way or the other: through LogServiceWrapper
// if there is one, else as a count through the track facade.
void AnalyticsService::reportLoadTime(Text userData)
{
    // Adds to the total instead of replacing it, so loading time gathered earlier for the same
    // load is kept.
    mLoadTimeAccumulatedInSeconds += (UtcNow() - mLastStartLoadTimeUtc).totalSeconds();
    const double seconds = mLoadTimeAccumulatedInSeconds;
    const char* category = categoryOf(mLoadType);
    if (LogServiceWrapper) {
        facades::LogLoadTimeBuilder builder;
        FillBuilder(builder);
        builder.Category = category;
        builder.LoadTime = seconds;
        LogServiceWrapper->LogLoadTime(builder);
    } else {
        // The count is a whole number, so the seconds are rounded here; the builder above gets the
        // fraction too. Under the default rounding mode 2.6 becomes 3 and a tie goes to the even
        // number, so 2.5 becomes 2.
        mTrackServiceFacade->LogCount("performance", static_cast<int>(std::nearbyint(seconds)),
            Taxonomy(Taxonomy::UseNamedParameters, "load_time", "load_screen", "total_time", category,
                mInitSettings.AppVersion),
            userData, nullptr);
    }
    // LoadType::None is what marks that no load is being timed. Without this reset the next
    // OnStartInteractive would report the same load again.
    mLoadTimeAccumulatedInSeconds = -1.0;
    mLoadType = LoadType::None;
}

bool AnalyticsService::OnStopInteractive()
{
    Logged::Trace("Analytics Core service: OnStopInteractive()");
    if (!CheckStarted("OnStopInteractive"))
        return false;
    if (!mIsAppInteractive) {
        LogError("OnStopInteractive() has been called, but OnStartInteractive() was not called.");
        return false;
    }
    // A load that is already being timed keeps its type and start time. Otherwise leaving the
    // interactive state starts a new one from zero, which the next OnStartInteractive reports as
    // "phase_transition".
    if (mLoadType == LoadType::None) {
        mLoadTimeAccumulatedInSeconds = 0;
        mLastStartLoadTimeUtc = UtcNow();
        mLoadType = LoadType::AfterStopInteractive;
    }
    ChangeState(GameState::StoppedInteractive);
    mIsAppInteractive = false;
    hooks->RaiseStopInteractive();
    InternalHeartBeat(false);
    return true;
}

// Adds the started check; the internal overloads go without it, so their callers have to be sure
// of the state themselves.
bool AnalyticsService::DoTrackFrameTime(GamePhase phase, Text userData, double frameTimeInMs)
{
    if (!CheckStarted("DoTrackFrameTime"))
        return false;
    return InternalDoTrackFrameTime(phase, userData, frameTimeInMs);
}

bool AnalyticsService::InternalDoTrackFrameTime(double frameTimeInMs)
{
    return InternalDoTrackFrameTime(mCurrentGamePhase, mCurrentUserData, frameTimeInMs);
}

// Counts one frame into the histogram of its phase and user data, and now and then sends all
// histograms. The sampler decides on the counting alone: the hook and the heartbeat follow for a
// frame it turns down as well.
bool AnalyticsService::InternalDoTrackFrameTime(GamePhase phase, Text userData, double frameTimeInMs)
{
    if (frameTimeInMs < 0) {
        LogError("Passed frame time is negative.");
        return false;
    }
    // These stay current after the call, so later reports and recorded events carry this phase and
    // user data even if the frame itself is not sampled.
    mCurrentUserData = userData.value_or("");
    mCurrentGamePhase = phase;

    if (sampler->ShouldTrackFrameTime(phase, mCurrentUserData)) {
        FrameData& data =
            TotalFrameTimes.try_emplace(FrameKey{phase, mCurrentUserData}, MaxFrameTimeStored).first->second;

        // Buckets are one millisecond wide and rounded up: away from the frame-rate limits below,
        // 12.3 ms and 13.0 ms both count in bucket 13.
        int bucket = static_cast<int>(std::min(std::ceil(frameTimeInMs), double(MaxFrameTimeStored)));
        // A frame that still makes 60, 30 or 15 frames a second counts below that rate's bucket.
        if (frameTimeInMs < FrameTime60 && bucket == FrameTime60C)
            --bucket;
        else if (frameTimeInMs < FrameTime30 && bucket == FrameTime30C)
            --bucket;
        else if (frameTimeInMs < FrameTime15 && bucket == FrameTime15C)
            --bucket;
        // The first cap allows MaxFrameTimeStored, which is one past the last index. Longer frames
        // therefore share the last bucket, and their true length survives in MaxFrameTime.
        bucket = std::min(bucket, MaxFrameTimeStored - 1);

        // Halving all counts makes room without wrapping to zero and roughly keeps their
        // proportions. A full bucket goes from 65535 to 32767, while a count of 1 is lost. The
        // sample number sent later is then lower than the number of frames seen.
        if (data.Buckets[bucket] == UINT16_MAX) {
            for (uint16_t& count : data.Buckets)
                count >>= 1;
        }
        ++data.Buckets[bucket];
        if (frameTimeInMs > data.MaxFrameTime)
            data.MaxFrameTime = static_cast<float>(frameTimeInMs);

        ++mNumberOfPerfSamples;
        mAccumulatedFrameTime += frameTimeInMs;
        const double average = mAccumulatedFrameTime / mNumberOfPerfSamples;
        // The average is in milliseconds, so a high value means a low frame rate.
        const TimeSpan interval = average >= mLowFrameRateInMs ? SendFpsToBackendForLowFrameRatesTimeSpan
                                                               : SendFpsToBackendForHighFrameRatesTimeSpan;
        // The limiter stretches or shrinks the wait: at 2 the interval doubles. It is multiplied
        // after each send, so the spacing between sends changes as the app runs.
        const auto scaled =
            TimeSpan::fromTicks(static_cast<int64_t>(static_cast<float>(interval.ticks()) * CurrentFrameRateLimiter));
        const DateTime now = UtcNow();
        // Checked after counting, so the frame that triggers the send is part of it.
        if (mLastTimeSentFpsUtc + scaled <= now) {
            CalculateFrameTimesAndSend();
            CurrentFrameRateLimiter *= FrameRateLimiterMultiplier;
            mLastTimeSentFpsUtc = now;
        }
    }

    hooks->RaiseTrackFrameTime(phase, mCurrentUserData, frameTimeInMs);
    InternalHeartBeat(false);
    return true;
}

void AnalyticsService::CalculateFrameTimesAndSend()
{
    for (auto& [key, data] : TotalFrameTimes)
        CalculateFrameTimesAndSend(key, data);
    // Restarts the average that picks the interval, so it covers just the frames since the last
    // send.
    mNumberOfPerfSamples = 0;
    mAccumulatedFrameTime = 0;
}

// Turns one histogram into an average and percentiles, sends them and empties it. For three frames
// in bucket 16 and one in bucket 33, the sum is 81, the average 81 / 4 = 20, and p50 to p99 are
// all 16, as their targets are 2, 3, 3 and 3.
void AnalyticsService::CalculateFrameTimesAndSend(const FrameKey& frameKey, FrameData& frameData)
{
    const std::vector<uint16_t>& b = frameData.Buckets;
    int n = 0;
    int64_t sum = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        n += b[i];
        sum += static_cast<int64_t>(i) * b[i];
    }
    // Histograms stay in the map after a send, so one with no new frames arrives here empty.
    // Leaving now avoids a division by zero and a report without samples.
    if (n == 0)
        return;

    const int average = static_cast<int>(sum / n);
    int p50, p90, p95, p99;
    // With one sample n / 2 is 0, a target that bucketOfFrame cannot match, so the single filled
    // bucket is looked up directly. From two samples on, each target is at least 1.
    if (n == 1) {
        p50 = p90 = p95 = p99 = firstFilledBucket(b);
    } else {
        p50 = bucketOfFrame(b, n / 2);
        p90 = bucketOfFrame(b, 9 * n / 10);
        p95 = bucketOfFrame(b, 95 * n / 100);
        p99 = bucketOfFrame(b, 99 * n / 100);
    }
    // Rounded from the exact maximum rather than read from a bucket, so it can exceed the
    // histogram's range.
    const int p100 = static_cast<int>(frameData.MaxFrameTime + 0.5);

    const std::pair<const char*, int> values[] = {
        {"average", average}, {"p50", p50}, {"p90", p90}, {"p95", p95}, {"p99", p99}, {"p100", p100}};
    if (LogServiceWrapper) {
        facades::LogPerformanceBuilder builder;
        FillBuilder(builder, frameKey.Phase, frameKey.UserData);
        builder.NumberOfSamples = n;
        LogServiceWrapper->StartBatch();
        for (const auto& [name, value] : values) {
            builder.Category = std::string("fps_") + name;
            builder.FrameTime = value;
            LogServiceWrapper->LogPerformance(builder);
        }
        LogServiceWrapper->EndBatch();
    } else {
        const std::string phase = GetCurrentGamePhase(frameKey.Phase, frameKey.UserData);
        const std::string samples = StringUtil::ToStringInvariant(n);
        for (const auto& [name, value] : values) {
            // This route calls the average plain "fps", whereas the builder route sends
            // "fps_average".
            const std::string kingdom = std::string(name) == "average" ? "fps" : std::string("fps_") + name;
            mTrackServiceFacade->LogCount("performance", value,
                Taxonomy(Taxonomy::UseNamedParameters, kingdom, phase, name, samples, std::nullopt), std::nullopt,
                nullptr);
        }
    }

    // Must follow the sending code, since b refers to this same vector.
    std::fill(frameData.Buckets.begin(), frameData.Buckets.end(), 0);
    frameData.MaxFrameTime = 0;
}

} // namespace sdk::analytics
