#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

class BuyCreditsOptionVIP;

/// The page on which credits are bought: one row for each package of the buy page's deal, with the current sale's
/// art and title. Each edition's page is a subclass, chosen by the template, which builds the rows.
class BuyCreditsDialog : public DialogBase {
public:
    static void describe(Description<BuyCreditsDialog>& type);

    static constexpr const char* DEFAULT_SALE_PATH = "braq/two_for_one_sales/JXT/generic";
    static constexpr const char* BASIC_BANNER_PATH = "braq/two_for_one_sales/JXT/basiccoins";
    static constexpr const char* SALE_NAV_IMAGE_PATH = "{0}/navIcon.png";
    static constexpr const char* SALE_BANNER_IMAGE_PATH = "{0}/BuyCreditsDialogBG.png";
    static constexpr const char* SALE_CAROUSEL_IMAGE_PATH = "{0}/CarouselBG.jpg";
    static constexpr const char* SALE_TITLE_LOC_FORMAT = "two_for_one_title_{0}";
    static constexpr const char* AUDIO_MENU_OPEN = "minimenuopen0";
    static constexpr const char* AUDIO_MENU_OPEN_FLOURISH = "DialogCelebrate";

    /// Queues the page behind its banner. A message of the day that opens the page passes its key.
    static void showDialog(const std::string& motdKey = {}, bool showImmediately = false);
    static void preloadDialogTextures();

    static const std::string& currentSalePath();
    static const std::string& currentSaleName();
    /// The page's title, in capitals: the sale's while the buy page is on sale.
    static std::string currentSaleTitle();
    static std::string carouselImagePath();
    static std::string navIconImagePath();
    static std::string getBannerPath();
    /// The dialog type that the page opens as.
    static std::string dialogTypeKey();

    static void resetStaticClassData();

    void init() override;
    void close() override {}
    virtual void clickClose();

    /// Set when an MVL page opens during a buy-page sale; the sale's message of the day shows only before.
    static inline bool hasSeenSale = false;

    Ref<SceneObject> vipBonusParent;
    List<Ref<BuyCreditsOptionVIP>> options;
    std::string dialogStatName = "buy_page";

protected:
    void update() override;
    /// Destroys a row template that is a part of this page. One that the page's template names from elsewhere is
    /// shared by every page opened from it, and stays for the next.
    void destroyRowTemplate(const Ref<SceneObject>& rowTemplate);
};

} // namespace casino
