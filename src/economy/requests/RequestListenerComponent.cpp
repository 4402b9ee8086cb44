/*
 * Ends the life of request components: after their answer, at once when the service is stopped, or
 * all together for one scene object.
 */
#include "economy/requests/RequestListenerComponent.h"

#include "economy/remote/RemoteService.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(RequestListenerComponent, platform::Component);

void RequestListenerComponent::Release()
{
    // A component that is no longer on a scene object is left alone, so such a release does
    // nothing.
    const platform::Ref<RequestListenerComponent> self(this);
    if (self && sceneObject())
        platform::destroy(self);
}

void RequestListenerComponent::ReleaseIfUnanswered()
{
    if (RemoteServiceFactory::GetInstance().IsRemoteServiceStopped())
        Release();
}

void RequestListenerComponent::ReleaseAll(const platform::Ref<platform::SceneObject>& object)
{
    if (!object)
        return;
    for (const platform::Ref<RequestListenerComponent>& component : object->components<RequestListenerComponent>())
        component->Release();
}

} // namespace economy
