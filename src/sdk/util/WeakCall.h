#pragma once

#include <memory>
#include <type_traits>

namespace sdk {

/// Wraps a callback without a result that captures `owner`, an object made with std::make_shared. The callback does
/// not keep the owner alive, and does nothing once it is gone.
template <typename Owner, typename F>
auto whileAlive(Owner* owner, F callback)
{
    return [weak = std::weak_ptr(owner->shared_from_this()), callback = std::move(callback)]<typename... Args>(
               Args&&... args) -> void
               requires std::is_invocable_v<const F&, Args...>
    {
        if (const auto alive = weak.lock())
            callback(std::forward<Args>(args)...);
    };
}

} // namespace sdk
