/*
 * Shows one challenge node in the state that its place relative to
 * PathToRiches::currentQuestNodeIndex gives it, and opens the challenge's dialog on a click. init
 * stores the info before setState, which needs it to choose both icons.
 */
#include "features/quests/PTRNode.h"

#include "core/data/CustomPlayerData.h"
#include "features/quests/PTRChallengeProgressDialog.h"
#include "features/quests/PTRGameBoardDialog.h"
#include "features/quests/PTRNodeInfo.h"
#include "features/quests/PathToRiches.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(PTRNode, RuxoCoroutineBehaviour);

void PTRNode::describe(Description<PTRNode>& type)
{
    type.field("rewardSprite", &PTRNode::rewardSprite)
        .field("challengeSprite", &PTRNode::challengeSprite)
        .field("glowSprite", &PTRNode::glowSprite)
        .field("questionMark", &PTRNode::questionMark)
        .field("mainIconContainer", &PTRNode::mainIconContainer)
        .field("debugUnlockAllNodes", &PTRNode::debugUnlockAllNodes)
        .method("onClick", &PTRNode::onClick);
}

void PTRNode::init(const Shared<PTRNodeInfo>& nodeInfo, int nodeIndex)
{
    info = nodeInfo;
    setState(nodeIndex);
}

// Compares the node with the current index c. With c at 2, nodes 0 and 1 show their reward, node 2
// shows its challenge with the glow and the throb, and nodes from 3 on show the question mark.
void PTRNode::setState(int thisNode)
{
    const int c = PathToRiches::currentQuestNodeIndex;
    questionMark->setActive(thisNode > c);
    rewardSprite->sceneObject()->setActive(thisNode < c);
    glowSprite->setActive(thisNode == c);
    challengeSprite->sceneObject()->setActive(thisNode == c);
    rewardSprite->setSpriteName(PathToRiches::getPrizeIconName(info));
    challengeSprite->setSpriteName(PathToRiches::getChallengeIconName(info));
    if (thisNode == c)
        CommonEffects::throbLoop(mainIconContainer, 1.12f, 1);
}

void PTRNode::onClick()
{
    if (!info)
        return;
    // Logged before the lock check, so clicks on locked nodes count too; the number is one-based.
    StatsManager::Instance()->LogCount(
        "dialog", "path_to_riches", "current_challenge", toText(info->nodeIndex + 1), "view", "", 1);
    if (info->isLockedChallenge() && !debugUnlockAllNodes)
        return;
    if (info->nodeIndex < PathToRiches::currentQuestNodeIndex)
        Audio::play(newChallengeSFX + PathToRiches::currentTheme);
    if (info->nodeIndex == 0) {
        CustomPlayerData::setValue(CustomPlayerData::HAS_CLICKED_FIRST_PTR_NODE, true);
        // The board may not be open or may lack an arrow, so both are tested before the arrow is
        // hidden.
        if (const Held<PTRGameBoardDialog> board = PTRGameBoardDialog::instance(); board && board->arrow)
            board->arrow->setActive(false);
    }
    PTRChallengeProgressDialog::showDialog(info, false, false);
}

} // namespace casino
