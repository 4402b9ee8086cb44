#include "slots/display/ReelGameBackground.h"

#include "platform/templates/Description.h"
#include "slots/display/ReelGameWings.h"

namespace casino {

REGISTER_COMPONENT(ReelGameBackground, RuxoCoroutineBehaviour);

} // namespace casino
