#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace sdk {

struct SignalHandlers;

/// Keeps a handler on a Signal, and takes it off when reset or destroyed. It may outlive the signal.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    explicit operator bool() const { return !handler.expired(); }
    void reset();

private:
    friend class SignalBase;

    std::weak_ptr<SignalHandlers> handlers;
    std::weak_ptr<void> handler;
};

/// The part of a Signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    bool hasHandlers() const;
    void clear();

protected:
    void append(std::shared_ptr<void> handler);
    Subscription appendWhileSubscribed(std::shared_ptr<void> handler);
    std::vector<std::weak_ptr<void>> snapshot() const;

private:
    std::shared_ptr<SignalHandlers> handlers;
};

/// An event that any thread may raise or subscribe to. Handlers run in the order they were added, on the raising
/// thread; one that an earlier handler took off is skipped.
template <typename... Args>
class Signal : public SignalBase {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler for the signal's whole life.
    void add(Handler handler) { append(std::make_shared<Handler>(std::move(handler))); }

    /// Adds a handler for as long as the subscription is kept: the form for handlers that capture `this`.
    [[nodiscard]] Subscription subscribe(Handler handler)
    {
        return appendWhileSubscribed(std::make_shared<Handler>(std::move(handler)));
    }

    void raise(Args... args) const
    {
        for (const std::weak_ptr<void>& entry : snapshot()) {
            if (const std::shared_ptr<void> handler = entry.lock())
                (*static_cast<Handler*>(handler.get()))(args...);
        }
    }
};

} // namespace sdk
