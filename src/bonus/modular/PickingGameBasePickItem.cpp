/*
 * Holds one item's button, click wiring and reveal animations. The first init fills in the
 * references that the template left empty, and each init makes the item ready to be picked. A
 * click is passed to the round's object, and both reveals switch clicks off before they play
 * anything. init has to run before a click is forwarded, since that is where roundTarget is set.
 */
#include "bonus/modular/PickingGameBasePickItem.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ClickMessage.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(PickingGameBasePickItem, RuxoCoroutineBehaviour);

void PickingGameBasePickItem::describe(Description<PickingGameBasePickItem>& type)
{
    using P = PickingGameBasePickItem;
    type.field("pickButton", &P::pickButton)
        .field("pickAnimator", &P::pickAnimator)
        .field("soundMappingPrefix", &P::soundMappingPrefix)
        .field("voMappingPrefix", &P::voMappingPrefix)
        .field("BAD_REVEAL_SOUND", &P::BAD_REVEAL_SOUND)
        .field("BAD_REVEAL_VO", &P::BAD_REVEAL_VO)
        .field("PICKME_ANIMATION", &P::PICKME_ANIMATION)
        .field("PRE_REVEAL_ANIMS", &P::PRE_REVEAL_ANIMS)
        .field("POST_REVEAL_ANIMS", &P::POST_REVEAL_ANIMS)
        .field("REVEAL_ANIMATION", &P::REVEAL_ANIMATION)
        .field("REVEAL_ANIM_OVERRIDE_DUR", &P::REVEAL_ANIM_OVERRIDE_DUR)
        .field("REVEAL_ANIMATION_GRAY", &P::REVEAL_ANIMATION_GRAY)
        .field("buttonMessage", &P::buttonMessage)
        .field("buttonCollider", &P::buttonCollider)
        .method("pickItemPressed", &P::pickItemPressed);
}

void PickingGameBasePickItem::init(Ref<SceneObject> target)
{
    // Lookup and wiring happen once. A later init only resets the state below, and its target is
    // not taken over.
    if (!didInit) {
        roundTarget = target;
        // Settled first, because the lookups that follow all go through pickButton.
        if (!pickButton)
            pickButton = sceneObject();
        if (!pickAnimator) {
            pickAnimator = pickButton->component<Animator>();
            if (!pickAnimator)
                logError("No component of type [Animator] was found on object [" + pickButton->path() + "]");
        }
        // A message set in the template keeps its own function and target; only one found or added
        // here is pointed at the round.
        if (!buttonMessage) {
            buttonMessage = pickButton->componentOrAdd<ClickMessage>();
            buttonMessage->functionName = "pickItemPressed";
            buttonMessage->target = roundTarget;
        }
        if (!buttonCollider)
            buttonCollider = pickButton->component<TouchArea>();
        if (!buttonCollider) {
            logError("No component of type [TouchArea] was found on object [" + pickButton->path() + "]");
            buttonCollider = pickButton->addComponent<TouchArea>();
            // Only a button without a Renderer of its own gets a box measured here.
            if (!pickButton->component<Renderer>()) {
                // Fits the box to what is drawn of the button, in the item's own space.
                const Bounds bounds = CommonSceneObject::getObjectBounds(pickButton);
                buttonCollider->center = transform()->toLocal(bounds.center);
                buttonCollider->size = transform()->toLocal(bounds.max()) - transform()->toLocal(bounds.min());
            }
        }
        didInit = true;
    }
    isRevealed = false;
    setClickable(true);
}

void PickingGameBasePickItem::setClickable(bool isClickable)
{
    // The area may still be empty when this is called before init.
    if (buttonCollider)
        buttonCollider->setEnabled(isClickable);
}

void PickingGameBasePickItem::pickItemPressed(Ref<SceneObject> pickObject)
{
    // The argument is not used: the round receives the item's own object, even when the button is
    // a different one.
    roundTarget->sendMessage("pickItemPressed", sceneObject());
}

void PickingGameBasePickItem::setRevealAnim(std::string animName, float overrideDur)
{
    REVEAL_ANIMATION = std::move(animName);
    REVEAL_ANIM_OVERRIDE_DUR = overrideDur;
}

Routine PickingGameBasePickItem::revealPick(Shared<ModularChallengeGameOutcomeEntry> pick)
{
    // Done before the first wait, so the area takes no further taps while the animations play.
    setClickable(false);
    isRevealed = true;
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(PRE_REVEAL_ANIMS, {}, true));
    // NaN fails every comparison, so it is tested by itself and treated like a negative value. At
    // -1 the reveal waits for the state to finish, at 0 it goes straight on, and at 0.5 it waits
    // half a second however long the state is.
    if (REVEAL_ANIM_OVERRIDE_DUR < 0 || std::isnan(REVEAL_ANIM_OVERRIDE_DUR)) {
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pickAnimator, REVEAL_ANIMATION));
    } else {
        if (pickAnimator)
            pickAnimator->play(REVEAL_ANIMATION);
        if (REVEAL_ANIM_OVERRIDE_DUR > 0)
            co_yield RuxoWaitForSeconds(REVEAL_ANIM_OVERRIDE_DUR);
    }
    co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(POST_REVEAL_ANIMS, {}, true));
}

Routine PickingGameBasePickItem::revealLeftover(Shared<ModularChallengeGameOutcomeEntry> leftover)
{
    setClickable(false);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pickAnimator, REVEAL_ANIMATION_GRAY));
}

} // namespace casino
