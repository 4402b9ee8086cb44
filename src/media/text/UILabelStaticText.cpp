/*
 * Localises a label once, on creation if a key is already set, or later through doLocalization.
 * The key's text gets its casing from Localize, then the colon, the line breaks and the character
 * spacing, and goes to whichever of the two label kinds is there.
 */
#include "media/text/UILabelStaticText.h"

#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(UILabelStaticText, RuxoCoroutineBehaviour);

void UILabelStaticText::describe(Description<UILabelStaticText>& type)
{
    type.field("label", &UILabelStaticText::label)
        .field("labelSdfText", &UILabelStaticText::labelSdfText)
        .field("localizationKey", &UILabelStaticText::localizationKey)
        .field("titleCase", &UILabelStaticText::titleCase)
        .field("allCaps", &UILabelStaticText::allCaps)
        .field("allLowerCAse", &UILabelStaticText::allLowerCAse)
        .field("addColon", &UILabelStaticText::addColon)
        .field("replaceSpacesWithNewLines", &UILabelStaticText::replaceSpacesWithNewLines)
        .field("spacesBetweenCharacters", &UILabelStaticText::spacesBetweenCharacters);
}

void UILabelStaticText::doLocalization(const std::string& newLocalizationKey)
{
    if (!newLocalizationKey.empty())
        localizationKey = newLocalizationKey;
    if (!label)
        label = component<Label>();
    if (!labelSdfText)
        labelSdfText = component<RichText>();
    // Leaving before the destroy lets a later call supply the key. The labels are looked up above
    // this point, so text() and setText() can already reach them.
    if (localizationKey.empty())
        return;

    std::string localized = Localize::text(localizationKey, allCaps, allLowerCAse, titleCase, {});
    // Added before the spacing steps, so the colon is spaced out like the other characters.
    if (addColon)
        localized += ":";
    if (replaceSpacesWithNewLines)
        localized = CommonText::replaceSpacesWithNewLines(localized);
    setText(CommonText::spaceOut(localized, spacesBetweenCharacters));
    destroy(Ref<Component>(this));
}

std::string UILabelStaticText::text() const
{
    // The plain label wins if both kinds are present, and with neither the text is empty.
    if (label)
        return label->text();
    return labelSdfText ? labelSdfText->text() : "";
}

void UILabelStaticText::setText(const std::string& text)
{
    if (label)
        label->setText(text);
    if (labelSdfText)
        labelSdfText->setText(text);
}

} // namespace casino
