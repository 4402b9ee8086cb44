/*
 * Ties the fields of a portal's banners and their texts to the names that a machine's template
 * uses, and works out a text's label wrapper and its capitals on first use. Both results are then
 * kept for the life of the text.
 */
#include "slots/games/BannerInfo.h"

#include "platform/base/Strings.h"

#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

void BannerTextInfo::describe(Description<BannerTextInfo>& type)
{
    type.field("localizationKey", &BannerTextInfo::localizationKey)
        .field("label", &BannerTextInfo::label)
        .field("labelWrapperComponent", &BannerTextInfo::labelWrapperComponent)
        .field("bannerTextAdjustment", &BannerTextInfo::bannerTextAdjustment)
        .field("textDirection", &BannerTextInfo::textDirection)
        .field("textLocation", &BannerTextInfo::textLocation)
        .field("insertNewLines", &BannerTextInfo::insertNewLines);
}

// A component's wrapper is preferred, and a plain label is wrapped only when there is no
// component. Once a wrapper is kept, changing either field has no effect.
const Shared<LabelWrapper>& BannerTextInfo::labelWrapper()
{
    if (!cachedWrapper)
        cachedWrapper = labelWrapperComponent ? labelWrapperComponent->labelWrapper() : makeShared<LabelWrapper>(label);
    return cachedWrapper;
}

// A key of nothing but spaces counts as no key and gives an empty text, without asking for a
// translation.
const std::string& BannerTextInfo::localizedText()
{
    if (!cachedText)
        cachedText = trim(localizationKey).empty() ? "" : Localize::textUpper(localizationKey);
    return *cachedText;
}

void BannerInfo::describe(Description<BannerInfo>& type)
{
    // The member cannot share the name "template", which is a C++ keyword.
    type.field("name", &BannerInfo::name)
        .field("bannerType", &BannerInfo::bannerType)
        .field("bannerPosAdjustment", &BannerInfo::bannerPosAdjustment)
        .field("bannerScaleAdjustment", &BannerInfo::bannerScaleAdjustment)
        .field("template", &BannerInfo::bannerTemplate)
        .field("revealVfx", &BannerInfo::revealVfx)
        .field("pickMeTemplate", &BannerInfo::pickMeTemplate)
        .field("textInfo", &BannerInfo::textInfo);
}

} // namespace casino
