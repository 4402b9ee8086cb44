/*
 * Reads and writes a rich text's shared material, copies settings between texts and transforms the
 * vertices of single characters. The material functions fetch the material through one helper, and
 * the getters return a default when there is none. The character functions all end in the longest
 * transformCharacter, which edits the text's vertices in place.
 */
#include "ui/text/SdfTextExtensionFunctions.h"

#include "platform/render/Material.h"
#include "platform/text/RichText.h"
#include "platform/text/TextMaterial.h"

namespace casino {

using namespace TextMaterial;

namespace {

// Returns null after the warning, so callers must test the result. They pass __func__, which makes
// the warning name the operation that was called, such as getFaceColor.
Shared<Material> materialOf(const Ref<RichText>& text, const std::string& operation)
{
    const Shared<Material> material = text->sharedMaterial();
    if (!material)
        logWarning("SdfTextExtensionFunctions." + operation + "() - fontSharedMaterial is null.");
    return material;
}

} // namespace

Color SdfTextExtensionFunctions::getFaceColor(Text text)
{
    const Shared<Material> material = materialOf(text, __func__);
    // White is also a valid face colour, so the result alone does not tell that the material is
    // absent.
    return material ? material->getColor(faceColor) : Color::white();
}

Shared<Texture> SdfTextExtensionFunctions::getFaceTexture(Text text)
{
    const Shared<Material> material = materialOf(text, __func__);
    return material ? material->getTexture(faceTexture) : nullptr;
}

void SdfTextExtensionFunctions::setFaceTexture(Text text, Shared<Texture> tex)
{
    if (const Shared<Material> material = materialOf(text, __func__))
        material->setTexture(faceTexture, std::move(tex));
}

void SdfTextExtensionFunctions::enableUnderlay(Text text, bool value)
{
    // The switch is stored as a float, 1 for on and 0 for off.
    if (const Shared<Material> material = materialOf(text, __func__))
        material->setFloat(underlayOn, value ? 1 : 0);
}

bool SdfTextExtensionFunctions::isUnderlayEnabled(Text text)
{
    const Shared<Material> material = materialOf(text, __func__);
    return material && material->getFloat(underlayOn) != 0;
}

void SdfTextExtensionFunctions::setUnderlayTypeInner(Text text)
{
    // Inner and normal are two values of one property, so each setter undoes the other. Neither
    // switches the underlay on.
    if (const Shared<Material> material = materialOf(text, __func__))
        material->setFloat(underlayInner, 1);
}

void SdfTextExtensionFunctions::setUnderlayTypeNormal(Text text)
{
    if (const Shared<Material> material = materialOf(text, __func__))
        material->setFloat(underlayInner, 0);
}

void SdfTextExtensionFunctions::setUnderlayColor(Text text, Color value)
{
    if (const Shared<Material> material = materialOf(text, __func__))
        material->setColor(underlayColor, value);
}

Color SdfTextExtensionFunctions::getUnderlayColor(Text text)
{
    const Shared<Material> material = materialOf(text, __func__);
    return material ? material->getColor(underlayColor) : Color::white();
}

void SdfTextExtensionFunctions::setUnderlayOffset(Text text, Vec2 value)
{
    // The offset is held as two separate floats, which getUnderlayOffset joins again.
    if (const Shared<Material> material = materialOf(text, __func__)) {
        material->setFloat(underlayOffsetX, value.x);
        material->setFloat(underlayOffsetY, value.y);
    }
}

Vec2 SdfTextExtensionFunctions::getUnderlayOffset(Text text)
{
    const Shared<Material> material = materialOf(text, __func__);
    return material ? Vec2{material->getFloat(underlayOffsetX), material->getFloat(underlayOffsetY)} : Vec2::zero();
}

void SdfTextExtensionFunctions::setUnderlayDilate(Text text, float value)
{
    if (const Shared<Material> material = materialOf(text, __func__))
        material->setFloat(underlayDilate, value);
}

float SdfTextExtensionFunctions::getUnderlayDilate(Text text)
{
    const Shared<Material> material = materialOf(text, __func__);
    return material ? material->getFloat(underlayDilate) : 0;
}

void SdfTextExtensionFunctions::setUnderlaySoftness(Text text, float value)
{
    if (const Shared<Material> material = materialOf(text, __func__))
        material->setFloat(underlaySoftness, value);
}

float SdfTextExtensionFunctions::getUnderlaySoftness(Text text)
{
    const Shared<Material> material = materialOf(text, __func__);
    return material ? material->getFloat(underlaySoftness) : 0;
}

// Gives the text its own copy of the material, so that later changes through the functions above
// no longer reach the texts that shared the old one.
void SdfTextExtensionFunctions::makeMaterialInstance(Text text, const Shader* shader)
{
    if (const Shared<Material> material = materialOf(text, __func__)) {
        text->setSharedMaterial(material->copy());
        // Reading the material back from the text puts the shader on the copy and leaves the
        // original as it was.
        if (shader)
            text->sharedMaterial()->setShader(shader);
    }
}

Vec2 SdfTextExtensionFunctions::getAnchorOffset(Text text)
{
    if (text->anchor == TextAnchor::Custom)
        return Vec2::zero();
    // A box of size one makes the result a fraction: for a centred anchor the corner lies half the
    // width and half the height away.
    return pointOf(rectAround(pivotOf(text->anchor), Vec2::one()), Pivot::TopLeft);
}

// Takes x from the top edge and y from the left edge, which is the exact centre of an upright box.
// Corners at top left (2, 10), top right (6, 10) and bottom left (2, 4) give (4, 7).
Vec2 SdfTextExtensionFunctions::getCharacterCenter(const CharacterInfo& character)
{
    return {(character.topLeft.x + character.topRight.x) / 2, (character.topLeft.y + character.bottomLeft.y) / 2};
}

void SdfTextExtensionFunctions::copySettings(Text target, Text source)
{
    target->setFont(source->font());
    // Set after the font, so that this material has the last word. Both texts now share it, and a
    // change to it through either one reaches both until makeMaterialInstance separates them.
    target->setSharedMaterial(source->sharedMaterial());
    // The outline is part of the look that the material stands for.
    target->outlineWidth = source->outlineWidth;
    target->outlineColor = source->outlineColor;
    target->setText(source->text());
    target->setColor(source->color());
    target->boxSize = source->boxSize;
    target->fontStyle = source->fontStyle;
    target->autoSize = source->autoSize;
    target->minFontSize = source->minFontSize;
    // The limit comes from the source's largestFontSize(), not from its maxFontSize field.
    target->maxFontSize = source->largestFontSize();
    target->setFontSize(source->fontSize());
    target->setIsGradient(source->isGradient());
    target->setGradient(source->gradient());
    target->anchor = source->anchor;
    target->setAlignment(source->alignment());
    target->characterSpacing = source->characterSpacing;
    target->lineSpacing = source->lineSpacing;
    target->paragraphSpacing = source->paragraphSpacing;
    target->extraPadding = source->extraPadding;
    target->kerning = source->kerning;
    target->isOrthographic = source->isOrthographic;
    target->isOverlay = source->isOverlay;
}

void SdfTextExtensionFunctions::transformCharacter(
    Text text, int charIndex, Vec2 position, Vec2 scale, float rotation, bool isRelativePositioning, bool useBaseline)
{
    // The index must be within the text's characters, as it is not checked here.
    const CharacterInfo character = text->characters()[charIndex];
    if (!character.isVisible)
        return;

    // The pivot comes from the character's record, which stays as it was while the vertices
    // change. A second call therefore still turns about the original centre, even if the first one
    // moved the character.
    const Vec2 center = getCharacterCenter(character);
    const Vec3 pivot{center.x, useBaseline ? character.baseline : center.y};
    // With a pivot of (4, 7), position (1, 0) leads to (5, 7) when relative and to (1, 0) itself
    // when not.
    const Vec3 destination = Vec3::from(position) + (isRelativePositioning ? pivot : Vec3::zero());
    // Vertices are taken relative to the pivot, then scaled, turned and moved, in that order. With
    // pivot (4, 7), scale 2 and no turn or shift, vertex (6, 10) becomes (2, 3), then (4, 6), then
    // (8, 13).
    const Mat4 matrix = Mat4::compose(destination, Quat::euler({0, 0, rotation}), Vec3::from(scale, 1));
    List<Vec3>& vertices = text->vertices();
    // Each visible character owns four consecutive vertices.
    for (int i = character.vertexIndex; i < character.vertexIndex + 4; ++i)
        vertices[i] = matrix.transformPoint(vertices[i] - pivot);
}

void SdfTextExtensionFunctions::transformCharacter(Text text, int charIndex, float scale, float rotation)
{
    // A relative position of zero keeps the centre where it is.
    transformCharacter(text, charIndex, Vec2::zero(), {scale, scale}, rotation, true, false);
}

void SdfTextExtensionFunctions::transformCharacterPosition(
    Text text, int charIndex, Vec2 position, bool isRelativePositioning)
{
    // Using the baseline lets characters of different heights line up when they are given the same
    // absolute y.
    transformCharacter(text, charIndex, position, Vec2::one(), 0, isRelativePositioning, true);
}

void SdfTextExtensionFunctions::transformCharacterScale(Text text, int charIndex, float scale)
{
    transformCharacter(text, charIndex, scale, 0);
}

void SdfTextExtensionFunctions::transformCharacterScale(Text text, int charIndex, Vec2 scale)
{
    transformCharacter(text, charIndex, Vec2::zero(), scale, 0, true, false);
}

void SdfTextExtensionFunctions::transformCharacterRotation(Text text, int charIndex, float rotation)
{
    // A scale of 1 leaves the size unchanged.
    transformCharacter(text, charIndex, 1, rotation);
}

} // namespace casino
