#include "sdk/tasks/EngineTaskRunner.h"

#include "platform/templates/Description.h"
#include "sdk/engine/LastingObject.h"
#include "sdk/util/Teardown.h"

namespace sdk {

namespace {

platform::Ref<EngineTaskRunner> instance;

const Teardown teardown(Teardown::Stage::Globals, [] { instance.reset(); });

} // namespace

REGISTER_COMPONENT(EngineTaskRunner, platform::Component);

platform::Ref<EngineTaskRunner> EngineTaskRunner::GetInstance()
{
    if (!instance)
        instance = createLastingObject("Engine Task Runner")->addComponent<EngineTaskRunner>();
    return instance;
}

platform::Ref<EngineTaskRunner> EngineTaskRunner::Instance()
{
    return instance;
}

} // namespace sdk
