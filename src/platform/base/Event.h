#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/List.h"

namespace platform {

/// A list of listeners. It may change while it fires: a firing reaches those that were listening when it began.
template <typename... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void add(Listener listener)
    {
        std::erase_if(m_listeners, [](const Listener& other) { return !other; });
        if (listener)
            m_listeners.push_back(std::move(listener));
    }

    void remove(const Listener& listener) { m_listeners.remove(listener); }
    bool contains(const Listener& listener) const { return m_listeners.contains(listener); }
    void clear() { m_listeners.clear(); }
    bool empty() const { return m_listeners.empty(); }

    void operator()(Args... args) const
    {
        const List<Listener> listeners = m_listeners;
        for (const Listener& listener : listeners)
            listener(args...);
    }

private:
    List<Listener> m_listeners;
};

} // namespace platform
