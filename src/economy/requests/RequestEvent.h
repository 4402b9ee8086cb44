#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/List.h"

namespace economy {

/// The handlers that one kind of request's replies go to. A handler added twice runs twice; removing one takes away
/// its last addition. A firing reaches the handlers that were there when it began.
template <typename... Args>
class RequestEvent {
public:
    using Handler = platform::Delegate<void(Args...)>;

    void add(Handler handler) { handlers.push_back(std::move(handler)); }

    void remove(const Handler& handler)
    {
        for (long long index = static_cast<long long>(handlers.size()) - 1; index >= 0; --index)
            if (handlers[index] == handler) {
                handlers.removeAt(index);
                return;
            }
    }

    bool empty() const { return handlers.empty(); }
    size_t size() const { return handlers.size(); }

    void raise(Args... args) const
    {
        if (handlers.empty())
            return;
        const platform::List<Handler> firing = handlers;
        for (const Handler& handler : firing)
            handler(args...);
    }

private:
    platform::List<Handler> handlers;
};

} // namespace economy
