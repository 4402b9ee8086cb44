#pragma once

#include <mutex>
#include <utility>

namespace economy {

/// A value that the library's threads share: every read hands out a copy and every change happens under the value's
/// own lock.
template <typename T>
class LockedValue {
public:
    LockedValue() = default;
    explicit LockedValue(T initial)
        : value(std::move(initial))
    {
    }

    T get() const
    {
        std::lock_guard lock(mutex);
        return value;
    }

    void set(T next)
    {
        std::lock_guard lock(mutex);
        value = std::move(next);
    }

    /// One member of a value that holds several together under one lock.
    template <typename Member>
    Member read(Member T::* member) const
    {
        std::lock_guard lock(mutex);
        return value.*member;
    }

    template <typename Member>
    void write(Member T::* member, Member next)
    {
        std::lock_guard lock(mutex);
        value.*member = std::move(next);
    }

    /// Runs `change` on the value while holding the lock, and gives back what it returns (never a reference into
    /// the value, which would outlive the lock).
    template <typename Change>
    auto with(Change&& change)
    {
        std::lock_guard lock(mutex);
        return std::forward<Change>(change)(value);
    }

private:
    mutable std::mutex mutex;
    T value{};
};

} // namespace economy
