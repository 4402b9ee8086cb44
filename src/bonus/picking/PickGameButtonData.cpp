/*
 * Writes text and colour to the parts of one button. `setText` picks the kinds of label by flag
 * and hands each to its own setter, which writes the label and its outline alike so that the two
 * don't show different text. Absent parts are passed over by the null checks in the two static
 * helpers and in `grayOutImage`.
 */
#include "bonus/picking/PickGameButtonData.h"

#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

void PickGameButtonData::setLabelText(const Ref<Label>& label, const std::string& txt)
{
    if (label)
        label->setText(txt);
}

void PickGameButtonData::setLabelWrapperText(const Ref<LabelWrapperComponent>& lbl, const std::string& txt)
{
    if (lbl)
        lbl->setText(txt);
}

// `Number | Extra` is 9, so only the number and extra setters run. `All` is 0 and runs all four.
void PickGameButtonData::setText(const std::string& txt, PickGameButtonDataFlags flags)
{
    if (selects(flags, PickGameButtonDataFlags::Number))
        setNumberText(txt);
    if (selects(flags, PickGameButtonDataFlags::GrayNumber))
        setGrayNumberText(txt);
    if (selects(flags, PickGameButtonDataFlags::Multiplier))
        setMultiplierText(txt);
    if (selects(flags, PickGameButtonDataFlags::Extra))
        setExtraText(txt);
}

void PickGameButtonData::setNumberText(const std::string& txt)
{
    setLabelText(revealNumberLabel, txt);
    setLabelText(revealNumberOutlineLabel, txt);
    // Only the number and gray number kinds have a wrapper to write besides the labels.
    setLabelWrapperText(revealNumberWrapper, txt);
}

void PickGameButtonData::setGrayNumberText(const std::string& txt)
{
    setLabelText(revealGrayNumberLabel, txt);
    setLabelText(revealGrayNumberOutlineLabel, txt);
    setLabelWrapperText(revealGrayNumberWrapper, txt);
}

void PickGameButtonData::setMultiplierText(const std::string& txt)
{
    setLabelText(multiplierLabel, txt);
    setLabelText(multiplierOutlineLabel, txt);
}

void PickGameButtonData::setExtraText(const std::string& txt)
{
    setLabelText(extraLabel, txt);
    setLabelText(extraOutlineLabel, txt);
}

// Tints `imageReveal` alone; the sprites in `multipleImageReveals` keep their colour.
void PickGameButtonData::grayOutImage(Color color)
{
    if (imageReveal)
        imageReveal->setColor(color);
}

} // namespace casino
