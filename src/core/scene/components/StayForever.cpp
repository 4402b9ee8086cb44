#include "core/scene/components/StayForever.h"

#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(StayForever, Component);

void StayForever::onCreate()
{
    Scenes::keepAcrossLoads(sceneObject());
}

} // namespace casino
