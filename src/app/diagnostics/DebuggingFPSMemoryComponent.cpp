/*
 * One component copies the reading and colour of a FramesPerSecond to a label in every update, and
 * a static reference lets other code find it. Both described references must be set, since update
 * uses them unchecked.
 */
#include "app/diagnostics/DebuggingFPSMemoryComponent.h"

#include "app/diagnostics/FramesPerSecond.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

static Ref<DebuggingFPSMemoryComponent> singleton;

REGISTER_COMPONENT(DebuggingFPSMemoryComponent, RuxoCoroutineBehaviour);

void DebuggingFPSMemoryComponent::describe(Description<DebuggingFPSMemoryComponent>& type)
{
    type.field("label", &DebuggingFPSMemoryComponent::label)
        .field("framesPerSecond", &DebuggingFPSMemoryComponent::framesPerSecond);
}

Ref<DebuggingFPSMemoryComponent> DebuggingFPSMemoryComponent::Singleton()
{
    return singleton;
}

void DebuggingFPSMemoryComponent::ClearSingleton()
{
    singleton = nullptr;
}

void DebuggingFPSMemoryComponent::onCreate()
{
    // A second component is logged as an error, yet it still takes the place of the first.
    if (singleton)
        logError("More than one DebuggingFPSMemoryComponent");
    singleton = this;
}

void DebuggingFPSMemoryComponent::onStart()
{
    // Hiding waits until the start, when onCreate has already set the reference by which the
    // object can be found and shown.
    sceneObject()->setActive(false);
}

void DebuggingFPSMemoryComponent::update()
{
    label->setText(framesPerSecond->FPS());
    label->setColor(framesPerSecond->color);
}

} // namespace casino
