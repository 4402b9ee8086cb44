/*
 * Edits the static landing values of SymbolAnimator3d in place. Curves change as soon as "next" is
 * pressed. Numbers are first edited as text in a member and reach the animator when that row's
 * "Set" is pressed. The rows take references to the animator's statics, so there is no other copy
 * to keep in step.
 */
#include "devtools/DevGUIMenuQorvex01.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "platform/tween/Ease.h"
#include "slots/engine/symbols/SymbolAnimator3d.h"

#include <limits>

namespace casino {

namespace {

constexpr float step = 0.1f;

std::string textOf(float value)
{
    return formatText("{0}", value);
}

/// The way the tweening library spells a curve: "easeInSine", "linear", "punch".
std::string easeName(Ease ease)
{
    const std::string name = enumName(ease);
    // Covers names such as "InOutSine" too, which also begin with "In".
    if (name.starts_with("In") || name.starts_with("Out"))
        return "ease" + name;
    return toLower(name.substr(0, 1)) + name.substr(1);
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuQorvex01);

// The texts start from the live values and are read once, so a value changed elsewhere later does
// not appear in its field.
DevGUIMenuQorvex01::DevGUIMenuQorvex01()
    : symbolLandScaleAmountX(textOf(SymbolAnimator3d::landScaleAmountX))
    , symbolLandScaleAmountY(textOf(SymbolAnimator3d::landScaleAmountY))
    , symbolLandScaleAmountZ(textOf(SymbolAnimator3d::landScaleAmountZ))
    , symbolLandScaleTime1(textOf(SymbolAnimator3d::landScaleTime1))
    , symbolLandScaleAmount2X(textOf(SymbolAnimator3d::landScaleAmount2X))
    , symbolLandScaleAmount2Y(textOf(SymbolAnimator3d::landScaleAmount2Y))
    , symbolLandScaleAmount2Z(textOf(SymbolAnimator3d::landScaleAmount2Z))
    , symbolLandScaleTime2(textOf(SymbolAnimator3d::landScaleTime2))
    , symbolLandScaleTime3(textOf(SymbolAnimator3d::landScaleTime3))
{
}

// Steps through the enum by number, so it relies on the usable curves lying without gaps from
// InQuad up to Punch. The curve just before Punch leads back to InQuad, as do Punch itself and
// those after it.
Ease DevGUIMenuQorvex01::nextEase(Ease ease)
{
    const auto next = static_cast<Ease>(static_cast<int>(ease) + 1);
    return next >= Ease::Punch ? Ease::InQuad : next;
}

void DevGUIMenuQorvex01::drawGuts()
{
    easeRow("Squish Squash Ease Type 1: ", SymbolAnimator3d::landEaseType1);
    easeRow("Squish Squash Ease Type 2: ", SymbolAnimator3d::landEaseType2);
    easeRow("Squish Squash Ease Type 3: ", SymbolAnimator3d::landEaseType3);
    valueRow("On Land Scale Amount X", symbolLandScaleAmountX, SymbolAnimator3d::landScaleAmountX);
    valueRow("On Land Scale Amount Y", symbolLandScaleAmountY, SymbolAnimator3d::landScaleAmountY);
    valueRow("On Land Scale Amount Z", symbolLandScaleAmountZ, SymbolAnimator3d::landScaleAmountZ);
    valueRow("On Land Scale Time 1", symbolLandScaleTime1, SymbolAnimator3d::landScaleTime1);
    valueRow("On Land Scale Amount X 2", symbolLandScaleAmount2X, SymbolAnimator3d::landScaleAmount2X);
    valueRow("On Land Scale Amount Y 2", symbolLandScaleAmount2Y, SymbolAnimator3d::landScaleAmount2Y);
    valueRow("On Land Scale Amount Z 2", symbolLandScaleAmount2Z, SymbolAnimator3d::landScaleAmount2Z);
    valueRow("On Land Scale Time 2", symbolLandScaleTime2, SymbolAnimator3d::landScaleTime2);
    valueRow("On Land Scale Time 3", symbolLandScaleTime3, SymbolAnimator3d::landScaleTime3);
}

// Writes through the reference, so the new curve holds at once without a "Set".
void DevGUIMenuQorvex01::easeRow(const std::string& label, Ease& ease)
{
    const Gui::Row row;
    Gui::label(label + easeName(ease));
    if (Gui::button("next"))
        ease = nextEase(ease);
}

void DevGUIMenuQorvex01::valueRow(const std::string& label, std::string& text, float& value)
{
    const Gui::Row row;
    // The text is rewritten from the parsed number on each pass, with 0 as the field's lower
    // limit; the animator's value stays untouched here.
    text = textOf(floatInputField(label, text, step, 0, std::numeric_limits<float>::max()));
    // A text that is not a number leaves the value as it was.
    if (Gui::button("Set"))
        value = tryParseFloat(text).value_or(value);
}

} // namespace casino
