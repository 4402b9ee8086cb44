#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"

#include <array>

namespace casino {

class JSON;

/// One slide of the lobby's carousel, and through its statics the slides of the carousel file: those shown, those
/// kept for the features that switch them on by their action, and the looped order that the carousel scrolls.
class CarouselData : public Counted {
public:
    enum class Type {
        DEFAULT = -1,
        TARGETED_SALE = 0,
        HEADER_LEFT = 1,
        HEADER_RIGHT = 2,
        HEADER_SUBHEAD = 3,
        HEADER_FOOTER = 4,
        NEXT_UNLOCK = 5,
        POPCORN = 6,
        QADE = 7,
        CUSTOM = 8,
    };

    static constexpr const char* CAROUSEL_DATA_URL_EVENT = "carousel_data_url";
    static constexpr const char* S3_VERSION_RESPONSE_KEY = "carousel_data_version";
    static constexpr const char* S3_DATA_RESPONSE_KEY = "carousel_data";
    /// A slide shows this long when the file gives no time, or one below a second.
    static constexpr int DISPLAY_SECONDS_DEFAULT = 3;

    /// The slide that fills the carousel when nothing else may show. It goes straight into the active slides.
    static Shared<CarouselData> createDefaultSlide();
    /// A slide of the file, filed as active or inactive by whether it may show now.
    static Shared<CarouselData> createFromRecord(const Shared<JSON>& record);

    const std::string& action() const { return actionString; }
    /// Keeps the text whole and split into a name and a parameter.
    void setAction(const std::string& text);
    /// Whether the slide may be shown now.
    bool getIsValid();

    /// Shows the slide; one that shows already is left as it is.
    void activate(bool shouldPrep);
    /// Takes the slide out of the carousel; the default slide comes back when nothing is left.
    void deactivate();
    std::string getTrackingInfo(int page) const;

    static void loginInit();
    static void prepData();
    static Routine getDataFromS3();
    static void populateAll(const Shared<JSON>& data);
    /// For testers: shows every custom slide and keeps them shown.
    static void activateAll();
    static Shared<CarouselData> findActiveByAction(const std::string& action);
    static Shared<CarouselData> findInactiveByAction(const std::string& action);
    static Shared<CarouselData> findByAction(const std::string& action, const List<Shared<CarouselData>>& list);
    static int sortByIndex(const Shared<CarouselData>& a, const Shared<CarouselData>& b);
    /// Whether a name from the file may become a resource path: relative, without "..", a leading "/" or a scheme.
    static bool isSafeResourceName(const std::string& name);
    static void resetStaticClassData();

    Type type = Type::DEFAULT;
    int sortIndex = 0;
    int seconds = DISPLAY_SECONDS_DEFAULT;
    std::array<std::string, 2> texts;
    std::optional<List<Shared<JSON>>> textData;
    std::array<std::string, 2> imageUrls;
    std::optional<List<Shared<JSON>>> imageData;
    std::string actionString;
    std::string actionName;
    std::string actionParameter;
    bool isActive = false;
    bool isDefault = false;
    bool isAdminToolActive = false;
    bool isPlatformEnabled = false;

    static inline List<Shared<CarouselData>> active;
    static inline List<Shared<CarouselData>> inactive;
    static inline List<Shared<CarouselData>> looped;
    static inline bool isTestViewing = false;
    /// From the basic data; kept over a game reset.
    static inline std::string versionUrl;
};

ENUM_NAMES(CarouselData::Type, DEFAULT, TARGETED_SALE, HEADER_LEFT, HEADER_RIGHT, HEADER_SUBHEAD, HEADER_FOOTER,
    NEXT_UNLOCK, POPCORN, QADE, CUSTOM);

} // namespace casino
