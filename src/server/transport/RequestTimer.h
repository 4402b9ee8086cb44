#pragma once

#include "core/Prelude.h"

namespace casino {

/// Reports how long the steps of one request take, under a label that numbers the request.
class RequestTimer {
public:
    RequestTimer();

    void start(const char* step) const;
    void end(const char* step) const;

    template <typename Work>
    auto time(const char* step, Work work) const
    {
        start(step);
        auto result = work();
        end(step);
        return result;
    }

private:
    std::string label;
};

} // namespace casino
