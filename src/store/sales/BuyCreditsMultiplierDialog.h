#pragma once

#include "dialogs/DialogBase.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class Animator;
class Label;
class Renderer;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// The wheel of multipliers after a purchase: its spin buys the package again, the server picks the wedge, and the
/// purchase's credits times the wedge's multiplier are counted up and collected. Its missed form shows a spin whose
/// result the player never saw, which the balance already holds.
class BuyCreditsMultiplierDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "buy_credits_multiplier";
    static constexpr const char* STAT_COUNTER = "dialog";
    static constexpr const char* STAT_KINGDOM = "purchase_multiplier";
    static constexpr const char* STAT_PHYLUM = "wheel_spin";
    static constexpr float MISSED_SPIN_DIALOG_HEIGHT = 1360.0f;
    static constexpr float MISSED_SPIN_CONTENTS_Y = -120.0f;
    static constexpr const char* WHEEL_TEXTURE_PATH = "misc_dialogs/Purchase_Multiplier_Wheel.jpg";
    static constexpr float ROLLUP_TIME = 2.0f;
    static constexpr const char* PURCHASE_FEATURE_NAME = "purchase_multiplier_wheel";

    static void describe(Description<BuyCreditsMultiplierDialog>& type);
    static void showDialog(const Shared<Dict>& args);
    /// The server's summary of a spin that the player did not see.
    static void showDialogMissed(const Shared<JSON>& data);
    static void resetStaticClassData();

    void init() override;
    void close() override;
    void onFadeInComplete() override;
    bool purchaseSucceeded(Shared<JSON> data) override;

    void spinClicked();
    void collectClicked();
    void closeClicked();
    void setWheelWedgeData(const OrderedMap<std::string, int64_t>& values);
    /// False when the data names no wedge of this wheel.
    bool setAmounts(const Shared<JSON>& data);
    Routine spinWheel(Shared<JSON> data);
    Routine rollupTotal();

    Ref<RichText> titleLabel;
    Ref<Transform> background;
    Ref<Transform> mainContent;
    Ref<SceneObject> begContent;
    Ref<SceneObject> resultsContent;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> spinButton;
    Ref<SceneObject> collectButton;
    Ref<RichText> collectButtonLabel;
    Ref<SceneObject> wheelSpin;
    Ref<Renderer> wheelRenderer;
    Ref<RichText> descriptionMultiplierLabel;
    Ref<RichText> purchaseAmountSubheaderLabel;
    Ref<RichText> purchaseAmountLabel;
    Ref<RichText> multiplierLabel;
    Ref<RichText> totalAmountLabel;
    List<Ref<Label>> wheelWedgeLabels;
    Ref<SceneObject> missedSpinHeader;
    Ref<SceneObject> wheelSpinParticles;
    Ref<SceneObject> totalSparkles;
    Ref<Sprite> totalGlow;
    Ref<Animator> resultsAnimator;

    float degreesPerSlice = 0;
    int64_t creditsAdded = 0;
    int winIndex = -1;
    List<std::string> wheelWedgeIds;
    List<int64_t> wheelWedgeMultipliers;
    std::string missedEventId;
    /// The package that the spin buys.
    static inline Shared<BRAQAction::BRAQCreditPackage> lastPackagePurchased;

protected:
    void update() override;

private:
    void takePackage(const std::string& packageKey);
    void showTotal(int64_t amount);

    bool hasCollected = false;
};

} // namespace casino
