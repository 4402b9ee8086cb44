#include "sdk/logging/LogSampler.h"

#include "platform/base/Hashes.h"
#include "sdk/util/TimeUtil.h"

#include <random>

namespace sdk {

// The game's random source is not used: it belongs to the main thread, and logging must not change a seeded run.
LogSampler::LogSampler(double sampleRate, bool sampleByUser)
    : sampleRate(sampleRate)
    , sampleByUser(sampleByUser)
    , nextSeed(TimeUtil::wallClock().ticks())
{
}

bool LogSampler::IsSampled(const std::optional<std::string>& userId)
{
    if (sampleByUser && !userId)
        return false;

    std::mt19937_64 generator(sampleByUser ? platform::crc32Of(*userId) : nextSeed++);
    return sampleRate >= std::uniform_real_distribution<double>()(generator);
}

} // namespace sdk
