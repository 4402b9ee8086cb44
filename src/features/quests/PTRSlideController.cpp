/*
 * Moves three landscape layers at different speeds to give depth, with the foreground's x as the
 * reference for bounds and targets. A drag or AnimateToXOffset only sets momentum; update then
 * applies it frame by frame, stops it at a bound or target, and finally walks the player's marker.
 * onStart sets the bounds before it hands the controller to the board.
 */
#include "features/quests/PTRSlideController.h"

#include "core/scene/CommonTransform.h"
#include "core/scene/geometry/RoundedRectangle.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PathToRiches.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PTRSlideController, RuxoCoroutineBehaviour);

void PTRSlideController::describe(Description<PTRSlideController>& type)
{
    type.field("backGround", &PTRSlideController::backGround)
        .field("midGround", &PTRSlideController::midGround)
        .field("foreGround", &PTRSlideController::foreGround)
        .field("MIDGROUND_SPEED", &PTRSlideController::MIDGROUND_SPEED)
        .field("BACKGROUND_SPEED", &PTRSlideController::BACKGROUND_SPEED)
        .field("friction", &PTRSlideController::friction);
}

void PTRSlideController::onStart()
{
    RuxoCoroutineBehaviour::onStart();
    rightBound = foreGround->transform()->localPosition().x;
    const Ref<RoundedRectangle> landscape = midGround->componentInChildren<RoundedRectangle>();
    // The foreground may go left by the landscape's width plus the offset: a width of 2000 gives
    // -2300. Without a landscape only the offset remains.
    leftBound = -static_cast<float>(landscape ? landscape->size.x : 0) - SCROLL_LIMIT_OFFSET;
    if (const Held<PTRGameBoardDialog> board = PTRGameBoardDialog::instance())
        board->initSlideControllerPosition(this);
}

// A positive xDelta scrolls left at once, held at leftBound. From x 0, a delta of 400 puts the
// layers at -400, -200 and -32 with the default factors.
void PTRSlideController::AddXOffset(float xDelta)
{
    const float x = std::max(leftBound, foreGround->transform()->localPosition().x - xDelta);
    CommonTransform::setX(foreGround->transform(), x);
    CommonTransform::setX(midGround->transform(), x * MIDGROUND_SPEED);
    CommonTransform::setX(backGround->transform(), x * BACKGROUND_SPEED);
}

void PTRSlideController::AnimateToXOffset(float xDelta)
{
    if (PathToRiches::allChallengesComplete())
        if (const Held<PTRGameBoardDialog> board = PTRGameBoardDialog::instance())
            board->raisePlayerIcon();
    // Only the target is stored here. TRANSITION_SPEED is negative, so the slide runs left and
    // suits a positive xDelta.
    finalAnimiationPos = foreGround->transform()->localPosition();
    finalAnimiationPos.x -= xDelta;
    isAnimation = true;
    momentum = TRANSITION_SPEED;
}

void PTRSlideController::moveLayers(float xDelta)
{
    for (const auto& [layer, factor] :
        {std::pair{foreGround, 1.0f}, std::pair{midGround, MIDGROUND_SPEED}, std::pair{backGround, BACKGROUND_SPEED}})
        CommonTransform::setX(layer->transform(), layer->transform()->localPosition().x + xDelta * factor);
}

void PTRSlideController::update()
{
    if (!PTRGameBoardDialog::instance())
        return;
    const auto isInBounds = [this] {
        const float x = foreGround->transform()->localPosition().x;
        return x >= leftBound && x <= rightBound;
    };
    if (TouchInput::isDragging && isInBounds()) {
        momentum += static_cast<float>(TouchInput::speed.x);
        // The player's finger takes over from a running slide.
        isAnimation = false;
    }
    if (momentum != 0) {
        moveLayers(momentum);
        const float x = foreGround->transform()->localPosition().x;
        if (!isInBounds()) {
            // The step is undone in full instead of cut to the bound, so the position stays valid
            // for the next drag and the layers keep their spacing.
            moveLayers(-momentum);
            momentum = 0;
        } else if (isAnimation) {
            // A slide keeps its speed without friction and ends on the first step past the target:
            // from 0 to -100 at -18 a frame, it stops at -108.
            if (x < finalAnimiationPos.x || x > rightBound) {
                isAnimation = false;
                momentum = 0;
            }
        } else {
            // With friction 0.8, a momentum of 10 falls below 0.01 after 31 frames.
            momentum *= friction;
            // A glide fades out instead of creeping on for ever.
            if (std::abs(momentum) < 0.01f)
                momentum = 0;
        }
    }
    walkPlayerIcon();
}

// Relies on update having checked that the board exists. The marker walks only to the right, and
// an index outside the node list leaves it where it is.
void PTRSlideController::walkPlayerIcon()
{
    const Held<PTRGameBoardDialog> board = PTRGameBoardDialog::instance();
    const int c = PathToRiches::currentQuestNodeIndex;
    if (!board->playerIcon || c < 0 || c >= board->nodeList.count())
        return;
    const Ref<Transform> icon = board->playerIcon->transform();
    const float nodeX = board->nodeList[c]->transform()->position().x;
    if (icon->position().x >= nodeX)
        return;
    // The step is in the landscape's units, which are far larger than the world's, so the last one stops on the node.
    CommonTransform::setX(icon, icon->localPosition().x + PLAYER_ICON_STEP);
    if (icon->position().x > nodeX)
        CommonTransform::setX(icon, nodeX, Space::World);
}

} // namespace casino
