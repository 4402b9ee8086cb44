#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/text/RichText.h"

namespace platform {
class Renderer;
class Sprite;
class Texture;
} // namespace platform

namespace casino {

class SocialMember;

/// Shows one member's picture, name, credits and rank.
class FacebookFriendInfo : public RuxoCoroutineBehaviour {
public:
    enum class NameFormat { FIRST = 0, LAST = 1, FIRST_AND_LAST = 2, FIRST_AND_LAST_INITIAL = 3 };
    static constexpr int MAX_CHARACTERS = 15;

    static void describe(Description<FacebookFriendInfo>& type);

    /// Shows the member by a routine of this widget; a host that must wait for it starts showMember itself.
    void setMember(const Shared<SocialMember>& value);
    const Shared<SocialMember>& member() const { return shownMember; }
    virtual Routine showMember(Shared<SocialMember> value);

    int rank() const { return shownRank; }
    void setRank(int value);

    /// Every word after the first, each followed by a space.
    static std::string removeLastFromNames(const std::string& names);
    /// A long name has its long words cut to an initial.
    static std::string shortenName(const std::string& name);
    /// Whether the label's fonts hold every character of the text.
    static bool canDraw(const Ref<RichText>& label, const std::string& text);

    Ref<RichText> nameSdfText;
    NameFormat nameFormat = NameFormat::FIRST_AND_LAST;
    Ref<RichText> creditsSdfText;
    int creditsAbbreviationDecimals = -1;
    std::string creditsLocalizationKey;
    Ref<RichText> rankSdfText;
    bool addNumberSignToRank = false;
    Ref<RichText> lastNameSdfText;
    Ref<RichText> otherSdfText;
    Ref<Sprite> borderSprite;
    Ref<Renderer> image;
    Shared<Texture> defaultMale;
    Shared<Texture> defaultFemale;

private:
    std::string creditsText() const;
    std::string nameOf(const Shared<SocialMember>& member) const;

    Shared<SocialMember> shownMember;
    int shownRank = 0;
};

ENUM_NAMES(FacebookFriendInfo::NameFormat, FIRST, LAST, FIRST_AND_LAST, FIRST_AND_LAST_INITIAL);

} // namespace casino
