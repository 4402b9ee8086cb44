#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Font;
}

namespace casino {

/// Holds the four rich-text fonts that server data may ask for by name.
class SdfTextFontLoader : public Component {
public:
    static void describe(Description<SdfTextFontLoader>& type);

    /// Empty for any other name. Where no loader sets a font, it is the one of that name in content/fonts.json.
    static Shared<Font> getFont(std::string_view name);

    static inline Ref<SdfTextFontLoader> instance;

    Shared<Font> openSans;
    Shared<Font> teko;
    Shared<Font> pollerOne;
    Shared<Font> monofontoNumbers;

protected:
    void onCreate() override { instance = this; }
};

} // namespace casino
