/*
 * Keeps the enabled listeners in the order they were enabled; when the one in front is disabled,
 * the next takes over as current.
 */
#include "platform/sound/SoundListener.h"

#include "platform/templates/Description.h"

namespace platform {

REGISTER_COMPONENT(SoundListener, Component);

namespace {
List<Ref<SoundListener>> enabledListeners;
}

Ref<SoundListener> SoundListener::current()
{
    return enabledListeners.empty() ? nullptr : enabledListeners.front();
}

void SoundListener::onEnable()
{
    enabledListeners.push_back(this);
}

void SoundListener::onDisable()
{
    enabledListeners.remove(this);
}

} // namespace platform
