/*
 * Dresses one stop of the map: its icon, its number, the line from the stop before and its
 * highlighted art. The reward type is looked up in a small table whose flags switch scene objects
 * on and off, and the line is stretched and turned to span the gap between two stops. What has
 * been set lives only in the scene objects, so order matters: setIcon hides the number and may
 * show the question mark, while setHighlighted does the reverse and has to come later.
 */
#include "features/quests/RaceToRichesMapNode.h"

#include "core/scene/SafeSet.h"
#include "features/quests/RaceToRiches.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"

#include <cmath>
#include <numbers>

namespace casino {

REGISTER_COMPONENT(RaceToRichesMapNode, Component);

namespace {

// The flags are the active states that setIcon hands to the icons. The last one chooses between
// the two node sprites.
struct IconSet {
    const char* rewardType;
    bool mysteryGift, questionMark, coinStack, finishLine, plainNode;
};

// Only the average wager row keeps the plain node, so of these four types it is the one whose
// number appears on highlighting.
constexpr IconSet iconSets[] = {
    {"mystery_gift", true, false, false, false, false},
    {"coin_reward", false, false, true, false, false},
    {"avg_wager_reward", false, true, false, false, true},
    {"mini_game", false, false, false, true, false},
};

} // namespace

void RaceToRichesMapNode::describe(Description<RaceToRichesMapNode>& type)
{
    type.field("nodeSprite", &RaceToRichesMapNode::nodeSprite)
        .field("rewardNodeSprite", &RaceToRichesMapNode::rewardNodeSprite)
        .field("connectorSprite", &RaceToRichesMapNode::connectorSprite)
        .field("numberLabel", &RaceToRichesMapNode::numberLabel)
        .field("mysteryGiftIcon", &RaceToRichesMapNode::mysteryGiftIcon)
        .field("coinQuestionMarkIcon", &RaceToRichesMapNode::coinQuestionMarkIcon)
        .field("coinStackIcon", &RaceToRichesMapNode::coinStackIcon)
        .field("finishLineIcon", &RaceToRichesMapNode::finishLineIcon);
}

// An unknown type is logged and, like a daily bonus, leaves icons and node sprites as they were.
// The number is hidden in every case, until setHighlighted shows it.
void RaceToRichesMapNode::setIcon(const std::string& rewardType)
{
    const IconSet* set = nullptr;
    for (const IconSet& candidate : iconSets) {
        if (rewardType == candidate.rewardType)
            set = &candidate;
    }
    // A daily bonus is a reward of the race too; its stop keeps the plain look.
    if (!set && rewardType != "daily_bonus") {
        logError("Cannot find the reward type!");
    } else if (set) {
        mysteryGiftIcon->setActive(set->mysteryGift);
        coinQuestionMarkIcon->setActive(set->questionMark);
        coinStackIcon->setActive(set->coinStack);
        finishLineIcon->setActive(set->finishLine);
        // The two node sprites are opposites: one is shown exactly when the other is hidden.
        nodeSprite->sceneObject()->setActive(set->plainNode);
        rewardNodeSprite->sceneObject()->setActive(!set->plainNode);
    }
    numberLabel->sceneObject()->setActive(false);
}

// Changes only the text; whether the number is seen is up to setIcon and setHighlighted.
void RaceToRichesMapNode::setNumberLabel(int index)
{
    numberLabel->setText(std::to_string(index));
}

// Lays the line between this stop and the former one. The former position must be in the same
// space as the local position of this node's parent. With the parent at (30, 40) and the former
// stop at (0, 0), the line gets an x scale of 50, moves by (-15, -20) and tilts by about 53
// degrees.
void RaceToRichesMapNode::setConnector(Vec3 formerNodeVector)
{
    if (!connectorSprite)
        return;
    const Vec3 own = transform()->parent()->localPosition();
    const Vec2 d{own.x - formerNodeVector.x, own.y - formerNodeVector.y};
    const Ref<Transform> connector = connectorSprite->transform();
    connector->setLocalScale({std::hypot(d.x, d.y), connector->localScale().y, 1});
    const Vec3 at = connector->localPosition();
    // The shift is added to the present position, so a line centred on its stop ends up centred on
    // the gap. A second call would shift it again.
    connector->setLocalPosition({at.x - d.x / 2, at.y - d.y / 2, at.z});
    // A vertical step has no slope; atan of an infinite one is a right angle, which is what it should be.
    const float degrees = d.x == 0 ? (d.y == 0 ? 0.0f : 90.0f) : std::atan(d.y / d.x) * 180 / std::numbers::pi_v<float>;
    // The angle stays within -90 to 90 degrees. A step to the left needs no more, as a line turned
    // by 180 degrees covers the same ground.
    connector->setLocalEulerAngles({0, 0, degrees});
}

void RaceToRichesMapNode::setHighlighted()
{
    const bool ownArt = RaceToRiches::themeKey == "vault" || RaceToRiches::themeKey == "valentine";
    nodeSprite->setSpriteName(ownArt ? HILIGHTED_NODE_SPRITE_NAME : STD_HILIGHTED_NODE_SPRITE_NAME);
    if (connectorSprite)
        connectorSprite->setSpriteName(ownArt ? HILIGHTED_CONNECTOR_SPRITE_NAME : STD_HILIGHTED_CONNECTOR_SPRITE_NAME);
    // Tests the plain node's own flag, so a stop that shows the reward node keeps its number
    // hidden.
    if (nodeSprite->sceneObject()->isActiveSelf())
        numberLabel->sceneObject()->setActive(true);
    coinQuestionMarkIcon->setActive(false);
}

} // namespace casino
