#include "slots/modules/layout/AnimatedSymbolBlurModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AnimatedSymbolBlurModule, SlotModule);

} // namespace casino
