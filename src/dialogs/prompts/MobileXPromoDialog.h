#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Advertises another of our apps, chosen by a promotion key.
class MobileXPromoDialog : public DialogBase {
public:
    static void describe(Description<MobileXPromoDialog>& type);

    static constexpr const char* IMAGE_PATH_FORMAT = "xpromo/{0}/DialogBG.png";
    static constexpr const char* CAROUSEL_IMAGE_PATH_FORMAT = "lobby_carousel/xpromo/{0}_{1}_CarouselBG.jpg";
    static constexpr const char* TITLE_LOC_FORMAT = "mobile_xpromo_{0}_title";
    static constexpr const char* DESCRIPTION_LOC_FORMAT = "mobile_xpromo_{0}_description";
    static constexpr const char* LIVE_DATA_URL_FORMAT = "XPROMO_URL_{0}";

    /// The package id of each app that can be promoted.
    static OrderedMap<std::string, std::string> xpromoAppIdMap();
    static bool isEnabled(const std::string& xPromoKey);
    static std::string carouselImagePath(const std::string& xPromoKey);
    static void showDialog(const std::string& xPromoKey);

    /// Opens a promoted app's address with the advertising id attached. An empty address opens nothing.
    static void openStorePage(const std::string& address);

    static void resetStaticClassData() { isInBraqPersona = false; }

    void init() override;
    void downloadClicked();
    void closeClicked();

    /// Set when the targeted-sales service has chosen this player for cross-promotion.
    static inline bool isInBraqPersona = false;

protected:
    void update() override;

private:
    void checkBackButton() { closeClicked(); }

    Ref<Renderer> creativeTexture;
    Ref<RichText> titleLabel;
    Ref<RichText> descriptionLabel;
    std::string xPromoKey;
};

} // namespace casino
