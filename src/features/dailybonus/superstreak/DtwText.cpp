/*
 * Writes the value of one wheel slice and turns it into position. Both setters fill the label
 * first and then leave colour and rotation to placeText.
 */
#include "features/dailybonus/superstreak/DtwText.h"

#include "core/text/CommonText.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(DtwText, RuxoCoroutineBehaviour);

namespace {

// Text made up only of blanks gives an empty string, because `first` is then npos and must not
// reach substr.
std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t\n");
    const auto last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace

void DtwText::describe(Description<DtwText>& type)
{
    type.field("valueLabel", &DtwText::valueLabel).field("redColor", &DtwText::redColor);
}

void DtwText::setCredits(int iSlice, int64_t credits, int iWhiteSlice)
{
    // Trimming comes before the text is made vertical, so blanks at either end do not take up
    // lines of their own.
    valueLabel->setText(CommonText::makeVertical(trimmed(CreditsEconomy::convertCredits(credits, false))));
    placeText(iSlice, iWhiteSlice);
}

void DtwText::setMultiplier(int iSlice, int multiplier, int iWhiteSlice)
{
    valueLabel->setText(std::to_string(multiplier) + "\nX");
    placeText(iSlice, iWhiteSlice);
}

void DtwText::placeText(int iSlice, int iWhiteSlice)
{
    // Other slices keep the colour that the label already has.
    if (iSlice == iWhiteSlice)
        valueLabel->setColor(redColor);
    // Eight slices fill the circle at 45 degrees each, so slice 3 is turned by 135.
    transform()->setLocalEulerAngles({0, 0, iSlice * DEGREES_PER_SLICE});
}

} // namespace casino
