/*
 * Asks for its own removal at creation, then calls the derived class's adapt if the device is a
 * small mobile.
 */
#include "ui/layout/small/SmallDeviceAdapter.h"

#include "platform/templates/Description.h"
#include "ui/MobileUIUtil.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceAdapter, Component);

void SmallDeviceAdapter::onCreate()
{
    destroy(Ref<Component>(this));
    if (MobileUIUtil::isSmallMobile())
        adapt();
}

} // namespace casino
