/*
 * Makes a slice from a label and its prize, and appends it to allSlices, which thus keeps the
 * order of the calls. Text is trimmed and set vertically before it goes on the label.
 */
#include "bonus/wheel/WheelSliceController.h"

#include "bonus/wheel/WheelSlice.h"
#include "core/text/CommonText.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Label.h"

namespace casino {

void WheelSliceController::addWheelSlice(
    Ref<Label> label, int64_t value, const std::string& groupID, const std::string& bonusGameID)
{
    const auto slice = makeShared<WheelSlice>(label);
    slice->setCreditBaseValue(value);
    slice->group = groupID;
    slice->bonusGameID = bonusGameID;
    // A slice worth 0 keeps the text that its label already has.
    if (value > 0)
        setWheelTextField(slice, std::to_string(value), false);
    allSlices.push_back(slice);
}

void WheelSliceController::setWheelTextField(
    const Shared<WheelSlice>& wheelSlice, const std::string& txtString, bool isRevealTxt)
{
    wheelSlice->slice->setText(CommonText::makeVertical(trim(txtString)));
}

} // namespace casino
