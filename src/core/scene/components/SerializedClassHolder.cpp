#include "core/scene/components/SerializedClassHolder.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(SerializedClassHolder, RuxoCoroutineBehaviour);

} // namespace casino
