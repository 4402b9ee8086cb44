#pragma once

#include "economy/requests/RequestEvent.h"
#include "platform/scene/Component.h"

#include <memory>

namespace economy {

/// A component that stands for one request to the economy service on the library's scene object. It lives until
/// that request has been answered, or until the service stops and the answer can no longer come.
class RequestListenerComponent : public platform::Component {
public:
    /// Lets the component go at the end of the frame; its memory stays for whoever still holds it.
    void Release();

    /// A request made while the service is stopped is never sent, so its component goes at once.
    void ReleaseIfUnanswered();

    /// Lets go of every request component on the object: a stopped service answers none of them.
    static void ReleaseAll(const platform::Ref<platform::SceneObject>& object);
};

/// Hands a request component to the remote service as a listener. The transport may hold it past the component's
/// life, so the listener keeps the component's memory, not the component.
template <typename Interface, typename T>
std::shared_ptr<Interface> asRequestListener(const platform::Ref<T>& component)
{
    auto held = std::make_shared<platform::Held<T>>(component);
    return std::shared_ptr<Interface>(held, static_cast<Interface*>(&**held));
}

} // namespace economy
