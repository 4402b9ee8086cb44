/*
 * Forwards the round's calls to the pick item beside it, so that a typed item can be driven like
 * the item itself. The link is looked up at creation if the template left it empty, and both
 * reveals need it to be set.
 */
#include "bonus/modular/PickingGameBasePickItemAccessor.h"

#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameBasePickItemAccessor, RuxoCoroutineBehaviour);

void PickingGameBasePickItemAccessor::describe(Description<PickingGameBasePickItemAccessor>& type)
{
    type.field("basePickItem", &PickingGameBasePickItemAccessor::basePickItem);
}

void PickingGameBasePickItemAccessor::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    if (!basePickItem)
        basePickItem = component<PickingGameBasePickItem>();
}

void PickingGameBasePickItemAccessor::init(Ref<SceneObject> roundTarget)
{
    // Covers an init that comes before onCreate, or a pick item that was added after it.
    if (!basePickItem)
        basePickItem = component<PickingGameBasePickItem>();
    basePickItem->init(std::move(roundTarget));
}

Routine PickingGameBasePickItemAccessor::revealPick(Shared<ModularChallengeGameOutcomeEntry> pick)
{
    co_yield StartCoroutine(basePickItem->revealPick(pick));
}

Routine PickingGameBasePickItemAccessor::revealLeftover(Shared<ModularChallengeGameOutcomeEntry> leftover)
{
    co_yield StartCoroutine(basePickItem->revealLeftover(leftover));
}

} // namespace casino
