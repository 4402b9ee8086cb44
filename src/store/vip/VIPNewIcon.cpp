#include "store/vip/VIPNewIcon.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(VIPNewIcon, RuxoCoroutineBehaviour);

} // namespace casino
