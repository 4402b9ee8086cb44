/*
 * Registers the component type, which has no fields to describe.
 */
#include "ui/layout/ParentCameraFinder.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ParentCameraFinder, Component);

} // namespace casino
