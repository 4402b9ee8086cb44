#pragma once

#include "store/sales/BuyCreditsDialog.h"

#include <array>

namespace platform {
class Grid;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class ButtonHandler;
class VIPNewIcon;

/// The JXT edition's buy page: six rows made from a row template, the VIP badge and bonus, the subscription's banner
/// and the buy-page perk's tooltip.
class BuyCreditsDialogJXT : public BuyCreditsDialog {
public:
    static void describe(Description<BuyCreditsDialogJXT>& type);

    static constexpr int ROW_COUNT = 6;
    static constexpr const char* AUDIO_BUY_COINS = "BuyCoins";
    /// The buff types that the perk's tooltip and the rows have an icon for, in the icons' order.
    static constexpr std::array<const char*, 3> BUFF_TYPES_INDEX = {
        "daily_bonus_reduced_timer", "xp_multiplier", "levelup_bonus_multiplier"};

    /// The parts of the second buy page's art, which replace the page's own when its experiment asks for it.
    struct BuyPageVersion {
        static void describe(Description<BuyPageVersion>& type);

        /// Hides the page's panel and points the page at these parts.
        void swap(BuyCreditsDialogJXT& creditDialog) const;
        /// Keeps the page's own panel and hides this one.
        void prepForOriginal(BuyCreditsDialogJXT& creditDialog) const;

        Ref<SceneObject> panelParent;
        Ref<SceneObject> vipBonusParent;
        Ref<Renderer> backgroundRenderer;
        Ref<VIPNewIcon> vipNewIcon;
        Ref<SceneObject> vipPercentLabel;
        Ref<Grid> optionsGrid;
        Ref<SceneObject> optionTemplate;
    };

    void init() override;
    void close() override {}

    void onClickSubscriptionBanner(Shared<Dict> args);
    void initBuffs();
    int getPackageBuffIconIndex();
    void showBuffToolTip(bool shouldShow, int iconIndex);
    static int buffDefinitionToIndex(const std::string& buffTypeKey);

    Ref<Renderer> backgroundRenderer;
    Ref<VIPNewIcon> vipNewIcon;
    Ref<SceneObject> vipPercentLabel;
    /// Says what VIP points bring, in the place of the bonus that a player without one does not have.
    Ref<SceneObject> vipEarnLabel;
    Ref<Grid> optionsGrid;
    Ref<SceneObject> optionTemplate;
    Ref<SceneObject> panelParent;
    BuyPageVersion v2Data;
    Ref<SceneObject> subscriptionState;
    Ref<ButtonHandler> subscriptionParentButton;
    Ref<RichText> awardDescription;
    int visibleBuffIconIndex = -1;
    Ref<SceneObject> toolTips;
    List<Ref<SceneObject>> toolTipIcons;
    std::string toolTipBuffDescription;
    Ref<RichText> toolTipLabel;
    std::string packageBuffKey;

private:
    bool usesV2Art = false;

    void makeRows();
    void showSubscriptionBanner();
};

} // namespace casino
