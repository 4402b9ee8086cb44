#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
}

namespace casino {

class PurchasablePackage;

/// One row of the test-purchase dialog: a credit package, a bonus that the tester steps in tens, what that bonus
/// gives, and a button that buys the package with it through the ordinary purchase flow.
class TestPurchasePanel : public Component {
public:
    static constexpr int BONUS_STEP = 10;

    static void describe(Description<TestPurchasePanel>& type);

    void setup(const Shared<PurchasablePackage>& package);
    void updateText();
    void incrementClicked();
    void decrementClicked();
    void purchaseClicked();

    Ref<RichText> packageNameLabel;
    Ref<RichText> costLabel;
    Ref<RichText> totalCreditsLabel;
    Ref<RichText> bonusCoinsLabel;
    Ref<RichText> vipBonusCoinsLabel;
    Ref<RichText> bonusLabel;
    int bonus = 0;
    Shared<PurchasablePackage> package;
};

} // namespace casino
