#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Atlas;
class Font;
} // namespace platform

namespace casino {

/// Points the UI's reference atlases and fonts at the art that suits the screen, and names the four label fonts.
class AtlasSwap : public RuxoCoroutineBehaviour {
public:
    enum class GameResolution { High, Low };

    template <typename Art>
    struct Replacement {
        static void describe(Description<Replacement>& type);

        Shared<Art> reference;
        Shared<Art> highReplacement;
        Shared<Art> lowReplacement;
    };
    using AtlasReplacement = Replacement<Atlas>;
    using FontReplacement = Replacement<Font>;

    static void describe(Description<AtlasSwap>& type);

    /// "small", "medium", "large" or "title", in any case; empty for any other name.
    static Shared<Font> getFont(std::string_view sizeName);

    void swapAtlases(GameResolution resolution);

    List<AtlasReplacement> atlasReplacements;
    List<FontReplacement> fontReplacements;

    /// One that no replacement has named is the font of its name in content/fonts.json.
    static inline Ref<Font> smallFont;
    static inline Ref<Font> mediumFont;
    static inline Ref<Font> largeFont;
    static inline Ref<Font> titleFont;

protected:
    void onCreate() override;
};

ENUM_NAMES(AtlasSwap::GameResolution, High, Low);

} // namespace casino
