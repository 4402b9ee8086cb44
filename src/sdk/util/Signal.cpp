#include "sdk/util/Signal.h"

#include <mutex>

namespace sdk {

// A handler's captures may hold subscriptions of their own, so no handler is destroyed under the lock.
struct SignalHandlers {
    std::mutex mutex;
    std::vector<std::shared_ptr<void>> list;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        reset();
        handlers = std::move(other.handlers);
        handler = std::move(other.handler);
    }
    return *this;
}

void Subscription::reset()
{
    const std::shared_ptr<SignalHandlers> owner = handlers.lock();
    const std::shared_ptr<void> removed = handler.lock();
    handlers.reset();
    handler.reset();
    if (!owner || !removed)
        return;

    const std::lock_guard lock(owner->mutex);
    std::erase(owner->list, removed);
}

SignalBase::SignalBase()
    : handlers(std::make_shared<SignalHandlers>())
{
}

bool SignalBase::hasHandlers() const
{
    const std::lock_guard lock(handlers->mutex);
    return !handlers->list.empty();
}

void SignalBase::clear()
{
    std::vector<std::shared_ptr<void>> removed;
    const std::lock_guard lock(handlers->mutex);
    removed.swap(handlers->list);
}

void SignalBase::append(std::shared_ptr<void> handler)
{
    const std::lock_guard lock(handlers->mutex);
    handlers->list.push_back(std::move(handler));
}

Subscription SignalBase::appendWhileSubscribed(std::shared_ptr<void> handler)
{
    Subscription subscription;
    subscription.handlers = handlers;
    subscription.handler = handler;
    append(std::move(handler));
    return subscription;
}

std::vector<std::weak_ptr<void>> SignalBase::snapshot() const
{
    const std::lock_guard lock(handlers->mutex);
    return {handlers->list.begin(), handlers->list.end()};
}

} // namespace sdk
