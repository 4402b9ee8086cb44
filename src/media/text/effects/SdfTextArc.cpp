/*
 * Bends a line of rich text by turning each character's horizontal position into an angle, and
 * redoes the layout only when the text, radius or angles differ from those last drawn.
 */
#include "media/text/effects/SdfTextArc.h"

#include "platform/base/Strings.h"
#include "platform/math/Quat.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "ui/text/SdfTextExtensionFunctions.h"

namespace casino {

REGISTER_COMPONENT(SdfTextArc, Component);

void SdfTextArc::describe(Description<SdfTextArc>& type)
{
    type.field("sdfText", &SdfTextArc::sdfText)
        .field("radius", &SdfTextArc::radius)
        .field("angleStart", &SdfTextArc::angleStart)
        .field("angleEnd", &SdfTextArc::angleEnd);
}

void SdfTextArc::onCreate()
{
    if (!sdfText)
        sdfText = component<RichText>();
}

void SdfTextArc::update()
{
    if (sdfText && drawn != Arc{sdfText->text(), radius, angleStart, angleEnd})
        refresh();
}

void SdfTextArc::refresh()
{
    sdfText->wordWrap = false;
    sdfText->setText(trim(replaceAll(sdfText->text(), "\n", " ")));
    // The new text must be laid out before its character positions are read.
    sdfText->forceUpdate();

    List<float> centres;
    for (const CharacterInfo& character : sdfText->characters())
        centres.push_back(SdfTextExtensionFunctions::getCharacterCenter(character).x);
    for (int i = 0; i < centres.count(); ++i) {
        // The first and last centres map to the two end angles. With centres from 0 to 200 and
        // angles from 90 to -90, a centre at 50 is a quarter of the way and gets 45.
        const float angle = mix(static_cast<float>(angleStart), static_cast<float>(angleEnd),
            unmix(centres.front(), centres.back(), centres[i]));
        const Vec3 place = Quat::euler({0, 0, angle}) * Vec3::up() * static_cast<float>(radius);
        SdfTextExtensionFunctions::transformCharacter(sdfText, i, place.xy(), Vec2::one(), angle, false, true);
    }
    // Records the text after the clean-up above, or the next frame would see a difference and
    // refresh again.
    drawn = {sdfText->text(), radius, angleStart, angleEnd};
}

} // namespace casino
