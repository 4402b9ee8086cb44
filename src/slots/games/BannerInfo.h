/*
 * Holds what a portal's banners are made of: a record for each banner, with its scene objects and
 * its list of texts. A text works out its wrapper and its capitals when first asked and keeps
 * them, so its fields must be filled before that.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/math/Vector.h"

namespace platform {
class Label;
}

namespace casino {

class LabelWrapper;
class LabelWrapperComponent;

/// One text on a portal's banner.
class BannerTextInfo {
public:
    enum class TextDirectionEnum { HORIZONTAL, VERTICAL };
    enum class TextLocationEnum { HEADER, CENTER, FOOTER };

    static void describe(Description<BannerTextInfo>& type);

    const Shared<LabelWrapper>& labelWrapper();
    /// In capitals.
    const std::string& localizedText();

    std::string localizationKey;
    Ref<Label> label;
    // When set, it is used in place of `label`.
    Ref<LabelWrapperComponent> labelWrapperComponent;
    Vec3 bannerTextAdjustment;
    TextDirectionEnum textDirection = TextDirectionEnum::HORIZONTAL;
    TextLocationEnum textLocation = TextLocationEnum::HEADER;
    bool insertNewLines = false;

private:
    Shared<LabelWrapper> cachedWrapper;
    // Unset means not worked out yet; an empty string is a finished result.
    std::optional<std::string> cachedText;
};

/// One banner that a portal shows over the reels.
struct BannerInfo {
    enum class BannerTypeEnum { CLICKME, CHALLENGE, GIFTING, OTHER, CREDITS, CLICKME2, CLICKME3 };

    static void describe(Description<BannerInfo>& type);

    std::string name;
    BannerTypeEnum bannerType = BannerTypeEnum::CLICKME;
    Vec3 bannerPosAdjustment;
    Vec3 bannerScaleAdjustment = Vec3::one();
    /// A machine's template calls it "template".
    Ref<SceneObject> bannerTemplate;
    Ref<SceneObject> revealVfx;
    Ref<SceneObject> pickMeTemplate;
    List<Shared<BannerTextInfo>> textInfo;
};

// The names are listed apart from the enums, so a value added to one needs adding here too.
ENUM_NAMES(BannerTextInfo::TextDirectionEnum, HORIZONTAL, VERTICAL);
ENUM_NAMES(BannerTextInfo::TextLocationEnum, HEADER, CENTER, FOOTER);
ENUM_NAMES(BannerInfo::BannerTypeEnum, CLICKME, CHALLENGE, GIFTING, OTHER, CREDITS, CLICKME2, CLICKME3);

} // namespace casino
