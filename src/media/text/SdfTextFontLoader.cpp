/*
 * Turns a font name into a font through a fixed table that pairs each name with a field of the
 * loader created last.
 */
#include "media/text/SdfTextFontLoader.h"

#include "platform/templates/Description.h"
#include "platform/text/Font.h"

namespace casino {

REGISTER_COMPONENT(SdfTextFontLoader, Component);

void SdfTextFontLoader::describe(Description<SdfTextFontLoader>& type)
{
    type.field("openSans", &SdfTextFontLoader::openSans)
        .field("teko", &SdfTextFontLoader::teko)
        .field("pollerOne", &SdfTextFontLoader::pollerOne)
        .field("monofontoNumbers", &SdfTextFontLoader::monofontoNumbers);
}

Shared<Font> SdfTextFontLoader::getFont(std::string_view name)
{
    static constexpr std::pair<std::string_view, Shared<Font> SdfTextFontLoader::*> fields[] = {
        {"OpenSans-Bold SDF", &SdfTextFontLoader::openSans},
        {"monofonto numbers SDF", &SdfTextFontLoader::monofontoNumbers},
        {"PollerOne SDF", &SdfTextFontLoader::pollerOne},
        {"Teko-Bold SDF", &SdfTextFontLoader::teko},
    };
    for (const auto& [fontName, field] : fields) {
        // Both a missing loader and an unset field fall back to a lookup by name. "Teko-Bold SDF"
        // gives the loader's teko if that is set, and otherwise Font::find's result. A name
        // outside the table is never looked up.
        if (fontName == name)
            return instance && (*instance).*field ? (*instance).*field : Font::find(name);
    }
    return nullptr;
}

} // namespace casino
