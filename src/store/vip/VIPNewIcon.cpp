/*
 * Draws the badge of a VIP level into whichever widgets the template supplies. setLevel by number
 * looks the level up and hands it to the overload that does the work, which derives sprite names,
 * the upper-case name, the bonus text and the glow from that one VIPLevel. isSmall, isCard and
 * purchasePercentLabelFormat are read at the time of the call, so a change to them shows after the
 * next setLevel.
 */
#include "store/vip/VIPNewIcon.h"

#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_COMPONENT(VIPNewIcon, RuxoCoroutineBehaviour);

void VIPNewIcon::describe(Description<VIPNewIcon>& type)
{
    type.field("levelNameSprite", &VIPNewIcon::levelNameSprite)
        .field("levelNameLabel", &VIPNewIcon::levelNameLabel)
        .field("levelNameSdfText", &VIPNewIcon::levelNameSdfText)
        .field("levelIcon", &VIPNewIcon::levelIcon)
        .field("gemGlow", &VIPNewIcon::gemGlow)
        .field("purchasePercentLabel", &VIPNewIcon::purchasePercentLabel)
        .field("isSmall", &VIPNewIcon::isSmall)
        .field("isCard", &VIPNewIcon::isCard)
        .field("purchasePercentLabelFormat", &VIPNewIcon::purchasePercentLabelFormat);
}

// Maps level numbers 0 to 8 to a glow; 3 and 5 share white. Any other number gets zero alpha, so
// an unlisted level has a fully transparent glow instead of a wrong color.
Color VIPNewIcon::glowColor(int levelNumber)
{
    switch (levelNumber) {
    case 0:
        return {0, 0, 1, 1};
    case 1:
        return {0, 1, 0, 1};
    case 2:
        return {1, 0.92156863f, 0.015686275f, 1};
    case 3:
    case 5:
        return {1, 1, 1, 1};
    case 4:
        return {1, 0, 0, 1};
    case 6:
        return {0, 0, 0, 1};
    case 7:
        return {1, 1, 0.4f, 1};
    case 8:
        return {0.4f, 0.6f, 1, 1};
    default:
        return {0, 0, 0, 0};
    }
}

// The switch has no default, so a value outside the enum, such as a bad number from a template,
// falls through to the empty key.
std::string VIPNewIcon::purchasePercentKey(PurchasePercentLabelFormat format)
{
    switch (format) {
    case PurchasePercentLabelFormat::PLUS:
        return "plus_{0}_percent";
    case PurchasePercentLabelFormat::PLUS_CREDITS:
        return "plus_{0}_percent_coins";
    case PurchasePercentLabelFormat::PLUS_MORE_CREDITS:
        return "plus_{0}_percent_more_coins";
    }
    return "";
}

void VIPNewIcon::setLevel(int level)
{
    setLevel(VIPLevel::find(level));
}

void VIPNewIcon::setLevel(const Shared<VIPLevel>& vipLevel)
{
    // The size word brings its own leading space, so a normal badge's art is "VIP Name 3" and a small one's
    // "VIP Name Small 3".
    const std::string size = isSmall ? " Small" : "";
    // Covers both a null passed in and a number that find did not know. It returns before any
    // widget is touched, so the badge is never half updated.
    if (!vipLevel)
        return;
    const int number = vipLevel->levelNumber;

    if (levelNameSprite) {
        levelNameSprite->setSpriteName(formatText("VIP Name{0} {1}", size, number));
        // Follows the name change because the size has to fit the sprite just chosen.
        levelNameSprite->makePixelPerfect();
    }
    const std::string upperName = Localize::toUpper(vipLevel->name);
    if (levelNameLabel)
        levelNameLabel->setText(upperName);
    if (levelNameSdfText)
        levelNameSdfText->setText(upperName);
    // With isCard and isSmall set, level 3 gives "VIP Card Icon Small 3"; with isCard off it gives
    // "VIP Icon 3" whatever isSmall says.
    if (levelIcon) {
        // The plain gem has no small form.
        levelIcon->setSpriteName(
            isCard ? formatText("VIP Card Icon{0} {1}", size, number) : formatText("VIP Icon {0}", number));
        levelIcon->makePixelPerfect();
    }
    if (purchasePercentLabel) {
        // A bonus below 1 hides the label instead of showing a zero percent. The active state is
        // set in both cases, so a badge that goes from a level without a bonus to one with it
        // shows the label again.
        const bool hasBonus = vipLevel->purchaseBonusPct >= 1;
        if (hasBonus) {
            purchasePercentLabel->setText(Localize::textUpper(
                purchasePercentKey(purchasePercentLabelFormat), CommonText::formatNumber(vipLevel->purchaseBonusPct)));
        }
        purchasePercentLabel->sceneObject()->setActive(hasBonus);
    }
    if (gemGlow)
        gemGlow->setColor(glowColor(number));
}

} // namespace casino
