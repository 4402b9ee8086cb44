#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class RichText;
} // namespace platform

namespace casino {

/// Puts the localised text of a key on the label of its object, and then removes itself.
class UILabelStaticText : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UILabelStaticText>& type);

    /// An empty key keeps the present one. With no key at all, the label is left alone and the component stays.
    void doLocalization(const std::string& newLocalizationKey = {});

    std::string text() const;
    void setText(const std::string& text);

    Ref<Label> label;
    Ref<RichText> labelSdfText;
    std::string localizationKey;
    bool titleCase = false;
    bool allCaps = false;
    bool allLowerCAse = false;
    bool addColon = false;
    bool replaceSpacesWithNewLines = false;
    int spacesBetweenCharacters = 0;

protected:
    void onCreate() override { doLocalization(); }
};

} // namespace casino
