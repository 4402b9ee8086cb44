#pragma once

#include <string>

namespace standin {

/// Trouble that a test orders for some of the coming requests.
struct Disturbance {
    enum class Kind {
        /// Answered after `seconds` of real time, or when released.
        Slow,
        /// Answered with `status`, and not applied.
        Fail,
        /// Applied, but the connection breaks instead of the reply.
        LoseReply,
        /// Applied, but the reply is nonsense.
        Garble,
    };

    static constexpr int always = -1;

    Kind kind = Kind::Fail;
    /// Only requests whose path contains this count.
    std::string path;
    /// Only batches that hold an action of this type count.
    std::string action;
    /// How many such requests pass first, and how many are then disturbed.
    int skip = 0;
    int times = 1;
    double seconds = 600;
    int status = 503;
};

} // namespace standin
