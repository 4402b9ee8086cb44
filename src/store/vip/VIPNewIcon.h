#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class VIPLevel;

/// The badge of a VIP level: its gem, its name and the extra percent that it adds to purchases. A template may leave
/// out any part, and the badge fills only those it has.
class VIPNewIcon : public RuxoCoroutineBehaviour {
public:
    enum class PurchasePercentLabelFormat { PLUS, PLUS_CREDITS, PLUS_MORE_CREDITS };

    static void describe(Description<VIPNewIcon>& type);

    /// A number that the ladder lacks leaves the badge as it was.
    void setLevel(int level);
    void setLevel(const Shared<VIPLevel>& vipLevel);

    static Color glowColor(int levelNumber);
    static std::string purchasePercentKey(PurchasePercentLabelFormat format);

    Ref<Sprite> levelNameSprite;
    Ref<Label> levelNameLabel;
    Ref<RichText> levelNameSdfText;
    Ref<Sprite> levelIcon;
    Ref<Sprite> gemGlow;
    Ref<RichText> purchasePercentLabel;
    bool isSmall = false;
    bool isCard = true;
    PurchasePercentLabelFormat purchasePercentLabelFormat = PurchasePercentLabelFormat::PLUS;
};

} // namespace casino
