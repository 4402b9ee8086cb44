#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class Texture;
} // namespace platform

namespace casino {

class Dict;
class JSON;

/// The artwork and tips that the server sets for the MVL loading screen. They are kept on the device, since the screen
/// shows before the server has answered.
class LoadingScreenData : public Counted {
public:
    static constexpr int NUMBER_OF_FLOATING_SLOTS = 5;

    struct FloatingSlotData {
        std::string imageUrl;
        /// A text's key.
        std::string bannerText;
    };

    explicit LoadingScreenData(const Shared<JSON>& json);

    /// Loads what an earlier run has cached.
    static void init();
    /// Takes over and caches the live data's configuration, if its version is another.
    static void checkForUpdates();

    /// Whether its images can be had without a download.
    bool isReady() const;
    void loadTexturesIntoScene();
    /// Works before the texts have arrived too, for the keys of the banners and tips.
    std::string getLocalizedText(const std::string& key, bool isUpper) const;

    static inline Shared<LoadingScreenData> currentData;

    bool isEnabled = false;
    std::string backgroundUrl;
    std::string overlayUrl;
    std::string logoUrl;
    std::string particleEffect = "none";
    List<std::string> tips;
    bool shouldUseFloatingSlots = false;
    List<FloatingSlotData> floatingSlotData;

private:
    using Arrival = void (LoadingScreenData::*)(Shared<Texture>, Shared<Dict>);

    void request(const std::string& url, Arrival arrival, Shared<Dict> data = nullptr);
    void backgroundLoaded(Shared<Texture> texture, Shared<Dict> data);
    void overlayLoaded(Shared<Texture> texture, Shared<Dict> data);
    void logoLoaded(Shared<Texture> texture, Shared<Dict> data);
    void floatingSlotLoaded(Shared<Texture> texture, Shared<Dict> data);
    void checkForLoadComplete();
    std::string localizationsAsJson() const;

    bool isLoading = false;
    bool hasBeenLoaded = false;
    bool isBackgroundLoaded = false;
    bool isOverlayLoaded = false;
    bool isLogoLoaded = false;
    int floatingSlotsLoaded = 0;
    OrderedMap<std::string, std::string> localizationCache;
};

} // namespace casino
