/*
 * Puts the look described by a JSON record onto a text label. applyLabelDesignData leads: it sets
 * the box, anchor and scale, then the font and a material for this label, and after that the face,
 * colours, gradient, place and underlay effect. The other methods each handle one part and hold
 * the file's values to what the slide can take, by clamping a scale, passing over an unknown
 * alignment word or refusing a texture name. Fields with a stated default may be left out of the
 * record.
 */
#include "features/promotions/carousel/CarouselPanelCustom.h"

// How a custom slide's labels take their look from their design records.

#include "core/json/JSON.h"
#include "core/scene/colors/CommonColor.h"
#include "features/promotions/carousel/CarouselData.h"
#include "media/edition/SkuResources.h"
#include "media/text/SdfTextFontLoader.h"
#include "platform/render/Material.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "ui/text/SdfTextExtensionFunctions.h"

#include <algorithm>
#include <map>

namespace casino {

namespace {

using Style = SdfTextExtensionFunctions;

// Lower end of the automatic sizing. The upper end comes from the record, so a design without
// max_font_size is fitted between 18 and 72.
constexpr float smallestFontSize = 18;

const std::map<std::string, TextAnchor, std::less<>>& anchorsByWord()
{
    static const std::map<std::string, TextAnchor, std::less<>> anchors = {{"left", TextAnchor::Left},
        {"right", TextAnchor::Right}, {"top", TextAnchor::Top}, {"bottom", TextAnchor::Bottom},
        {"center", TextAnchor::Middle}, {"top_left", TextAnchor::TopLeft}, {"bottom_left", TextAnchor::BottomLeft},
        {"top_right", TextAnchor::TopRight}, {"bottom_right", TextAnchor::BottomRight}};
    return anchors;
}

} // namespace

void CarouselPanelCustom::applyLabelDesignData(const Ref<RichText>& label, const Shared<JSON>& json)
{
    if (!label || !json)
        return;
    label->boxSize = {json->getFloat("width"), json->getFloat("height")};
    label->lineSpacing = json->getFloat("line_spacing");
    setLabelPivot(label, json);
    applyLabelSize(label, json->getFloat("scale_x", 1), json->getFloat("scale_y", 1));

    // Read before setFont, so that the new material is made with the shader the label had before
    // its font changed. It is null for a label without a material.
    const Shader* shader = label->sharedMaterial() ? label->sharedMaterial()->shader() : nullptr;
    label->setFont(SdfTextFontLoader::getFont(json->getString("font", DEFAULT_FONT_NAME)));
    Style::makeMaterialInstance(label, shader);

    const std::string faceName = json->getString("font_face_texture");
    const Shared<Texture> face = getFontFaceTexture(faceName);
    // Having no name is normal and stays quiet; the warning is for a name that gave no texture.
    // The null is still passed on below, so the face is set in both cases.
    if (!faceName.empty() && !face)
        logWarning("Carousel Slide: Could not find font_face_texture: " + faceName);
    Style::setFaceTexture(label, face);

    const Color color = CommonColor::colorFromHex(json->getString("color", "FF000000"));
    label->setColor(color);
    label->fontStyle = json->getInt("style");
    label->autoSize = true;
    label->minFontSize = smallestFontSize;
    label->maxFontSize = json->getFloat("max_font_size", 72);
    // Must follow setFont, because the padding is chosen by the label's current font.
    setExtraPadding(label);

    // Written both ways, so a gradient that the label already had does not outlive a design
    // without one. The gradient starts from the same colour that the plain text uses.
    if (json->getBool("is_gradient")) {
        label->setIsGradient(true);
        label->setGradient(CornerColors::vertical(
            color, CommonColor::colorFromHex(json->getString("end_gradient_color", "FF000000"))));
    } else {
        label->setIsGradient(false);
    }

    label->transform()->setLocalPosition({json->getFloat("x"), json->getFloat("y"), -10});
    label->transform()->setLocalEulerAngles({0, 0, json->getFloat("rotation")});

    const std::string effect = json->getString("effect");
    const float distance = json->getFloat("effect_distance");
    // Outline and shadow share the underlay. An outline sits at zero offset and grows by its
    // dilation, while a shadow has no dilation and is moved vertically. Both branches write both
    // values, so nothing remains from an earlier effect. An outline distance above 1 is replaced,
    // not clamped: 3 becomes 0.35, while 0.2 stays 0.2.
    if (effect == "outline") {
        Style::enableUnderlay(label, true);
        Style::setUnderlayOffset(label, {0, 0});
        Style::setUnderlayDilate(label, distance > 1 ? 0.35f : distance);
    } else if (effect == "shadow") {
        Style::enableUnderlay(label, true);
        Style::setUnderlayDilate(label, 0);
        Style::setUnderlayOffset(label, {0, distance > 1 ? -0.5f : distance});
    } else {
        Style::enableUnderlay(label, false);
    }
    if (!effect.empty()) {
        Style::setUnderlaySoftness(label, json->getFloat("effect_softness"));
        Style::setUnderlayColor(label, CommonColor::colorFromHex(json->getString("effect_color", "FF000000")));
    }
}

// A record without an alignment is centred, but an unknown word leaves the anchor as it was. The
// alignment is derived again in either case, so it agrees with whatever anchor the label ends up
// with.
void CarouselPanelCustom::setLabelPivot(const Ref<RichText>& label, const Shared<JSON>& json)
{
    const auto& anchors = anchorsByWord();
    if (const auto found = anchors.find(json->getString("alignment", "center")); found != anchors.end())
        label->anchor = found->second;
    enforceAlignment(label);
}

void CarouselPanelCustom::enforceAlignment(const Ref<RichText>& label)
{
    label->setAlignment(pivotOf(label->anchor));
}

Ref<Transform> CarouselPanelCustom::applyLabelSize(const Ref<RichText>& label, float scaleX, float scaleY)
{
    const Ref<Transform> transform = label->transform();
    // Width may shrink to half or grow to double, but height may not grow: a scale of 3 by 3
    // becomes 2 by 1, and 0 by 0 becomes 0.5 by 0.5.
    transform->setLocalScale({std::clamp(scaleX, 0.5f, 2.0f), std::clamp(scaleY, 0.5f, 1.0f), 1});
    return transform;
}

Shared<Texture> CarouselPanelCustom::getFontFaceTexture(const std::string& name)
{
    if (name.empty())
        return nullptr;
    // The name comes from the design and is joined to a folder, so it has to pass the check before
    // a path is made of it. The null returned here also sets off the caller's own warning.
    if (!CarouselData::isSafeResourceName(name)) {
        logWarning("Carousel Slide: refused the font_face_texture name: " + name);
        return nullptr;
    }
    return SkuResources::loadSkuSpecificResourcePNG(FACE_TEXTURE_FOLDER + name);
}

void CarouselPanelCustom::setExtraPadding(const Ref<RichText>& label)
{
    // Two fonts get the extra padding, recognised by comparing with what the loader gives for
    // their names. A label without a font gets none.
    const Shared<Font> font = label->font();
    label->extraPadding = font
        && (font == SdfTextFontLoader::getFont("Teko-Bold SDF") || font == SdfTextFontLoader::getFont("PollerOne SDF"));
}

} // namespace casino
