#include "lobby/overlay/Overlay.h"

#include "core/data/PersistentObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Overlay, RuxoCoroutineBehaviour);

// TODO(overlay): all it does so far is to go in a game reset.
void Overlay::onCreate()
{
    PersistentObject::registerObject(sceneObject());
}

} // namespace casino
