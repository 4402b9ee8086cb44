#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

/// Keeps a share of the messages, or all the messages of a share of the users. Any thread may ask.
class LogSampler {
public:
    LogSampler(double sampleRate, bool sampleByUser);

    /// When sampling by user, one id always gets the same answer, and a missing id is never kept.
    bool IsSampled(const std::optional<std::string>& userId);

private:
    const double sampleRate;
    const bool sampleByUser;
    std::atomic<uint64_t> nextSeed;
};

} // namespace sdk
