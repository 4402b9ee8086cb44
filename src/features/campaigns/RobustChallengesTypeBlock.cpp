/*
 * Holds the parts of one goal block and passes its click on. The dialog that clones the block
 * fills the parts, stores the machine's key and sets the action; the block itself knows nothing of
 * launching a game.
 */
#include "features/campaigns/RobustChallengesTypeBlock.h"

#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_COMPONENT(RobustChallengesTypeBlock, Component);

void RobustChallengesTypeBlock::describe(Description<RobustChallengesTypeBlock>& type)
{
    // The click action and gameKey are not registered, because the dialog sets them in code for
    // each copy.
    type.field("gameIconRenderer", &RobustChallengesTypeBlock::gameIconRenderer)
        .field("logo", &RobustChallengesTypeBlock::logo)
        .field("bodyMessage", &RobustChallengesTypeBlock::bodyMessage)
        .field("progress", &RobustChallengesTypeBlock::progress)
        .field("progressMeter", &RobustChallengesTypeBlock::progressMeter)
        .field("completionParent", &RobustChallengesTypeBlock::completionParent)
        .field("completionMark", &RobustChallengesTypeBlock::completionMark)
        .field("progressBar", &RobustChallengesTypeBlock::progressBar)
        .field("playButtonMessage", &RobustChallengesTypeBlock::playButtonMessage)
        .field("backgroundSprite", &RobustChallengesTypeBlock::backgroundSprite)
        .field("completeAnimationController", &RobustChallengesTypeBlock::completeAnimationController)
        .field("animator", &RobustChallengesTypeBlock::animator)
        .method("invokeClickAction", &RobustChallengesTypeBlock::invokeClickAction);
}

// A click needs both a key and an action. A block for a goal without a machine has neither, so
// clicking it has no effect.
void RobustChallengesTypeBlock::invokeClickAction()
{
    if (!gameKey.empty() && buttonAction)
        buttonAction(gameKey);
}

} // namespace casino
