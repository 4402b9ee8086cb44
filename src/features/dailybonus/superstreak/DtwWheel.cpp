/*
 * Sets one wheel up as either a bonus wheel or a multiplier wheel. Each of the two setters selects
 * its own sprite and white slice index, hides the sprite of the other kind and then passes its
 * slice colours to the labels on the wheel.
 */
#include "features/dailybonus/superstreak/DtwWheel.h"

#include "bonus/wheel/WheelSliceLabels.h"
#include "features/friends/FacebookFriendInfo.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DtwWheel, RuxoCoroutineBehaviour);

void DtwWheel::describe(Description<DtwWheel>& type)
{
    type.field("wheel", &DtwWheel::wheel)
        .field("bonusWheelSprite", &DtwWheel::bonusWheelSprite)
        .field("bonusWhiteSliceIndex", &DtwWheel::bonusWhiteSliceIndex)
        .field("multiplierWheelSprite", &DtwWheel::multiplierWheelSprite)
        .field("multiplierWhiteSliceIndex", &DtwWheel::multiplierWhiteSliceIndex)
        .field("bonusSliceColors", &DtwWheel::bonusSliceColors)
        .field("multiplierSliceColors", &DtwWheel::multiplierSliceColors)
        .field("friendInfo", &DtwWheel::friendInfo)
        .field("pieSliceAnchor", &DtwWheel::pieSliceAnchor)
        .field("pieSliceTemplate", &DtwWheel::pieSliceTemplate);
}

// The setter hides the multiplier sprite but does not activate its own, so a wheel is given one
// role and keeps it; calling both setters would leave both sprites hidden.
void DtwWheel::SetAsBonusWheel()
{
    wheelSprite = bonusWheelSprite;
    whiteSliceIndex = bonusWhiteSliceIndex;
    multiplierWheelSprite->sceneObject()->setActive(false);
    paintFiguresFor(bonusSliceColors);
}

void DtwWheel::SetAsMultiplierWheel()
{
    wheelSprite = multiplierWheelSprite;
    whiteSliceIndex = multiplierWhiteSliceIndex;
    bonusWheelSprite->sceneObject()->setActive(false);
    paintFiguresFor(multiplierSliceColors);
}

void DtwWheel::paintFiguresFor(const std::string& colors) const
{
    // A wheel that is unset or carries no WheelSliceLabels is skipped, and the sprite and index
    // chosen by the setter still stand.
    if (const Ref<WheelSliceLabels> figures = wheel ? wheel->component<WheelSliceLabels>() : nullptr)
        figures->setSliceColors(colors);
}

} // namespace casino
