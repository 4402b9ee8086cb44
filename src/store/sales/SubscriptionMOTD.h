#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Material;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class ButtonHandler;
class MultiLabelWrapperComponent;
class PurchasablePackage;

/// Tells the player about the subscription: an announcement to those without it, and an offer to renew while it is
/// about to lapse or has just lapsed. Its button leads to the subscription center.
class SubscriptionMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "subscription_motd";
    static constexpr const char* KINGDOM = "subscriptions";
    static constexpr const char* NORMAL_MOTD_OPEN_SOUND = "SubscriptionsMOTD";
    static constexpr const char* RENEW_MOTD_OPEN_SOUND = "SubscriptionsRenewalMOTD";
    static constexpr const char* SUBSCRIPTION_ENDED_SOUND = "SubscriptionsRenewalMOTDFinal";

    static void describe(Description<SubscriptionMOTD>& type);
    static void showDialog(const std::string& keyName = {});

    void init() override;
    void close() override;

    void clickCallToAction(Shared<Dict> args);
    void closeClicked(Shared<Dict> args);

    Ref<Renderer> background;
    Shared<Material> lapseSoonBackground;
    Shared<Material> lapsedBackground;
    Ref<RichText> bottomDescriptionText;
    Ref<RichText> buttonText;
    Ref<ButtonHandler> closeBtn;
    Ref<ButtonHandler> infoBtn;
    Ref<SceneObject> descriptionTextLapsing;
    Ref<SceneObject> descriptionTextNormal;
    Ref<MultiLabelWrapperComponent> coinDripDescriptions;
    Ref<MultiLabelWrapperComponent> giftMultiplierDescriptions;
    Shared<PurchasablePackage> boostPackage;
    double boostPrice = 0;

protected:
    void update() override;
    void onDestroy() override;

private:
    /// Judged anew at each step, so that the counts follow the subscription as it is then.
    struct Variant {
        std::string phylum;
        std::string buttonFamily;
        int64_t value = 1;
    };
    Variant variant() const;
    void countClick(const std::string& family);
    void backClicked();
};

} // namespace casino
