#include "devtools/TestPurchasePanel.h"

#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"
#include "store/purchases/PurchasablePackage.h"

namespace casino {

REGISTER_COMPONENT(TestPurchasePanel, Component);

void TestPurchasePanel::describe(Description<TestPurchasePanel>& type)
{
    type.field("packageNameLabel", &TestPurchasePanel::packageNameLabel)
        .field("costLabel", &TestPurchasePanel::costLabel)
        .field("totalCreditsLabel", &TestPurchasePanel::totalCreditsLabel)
        .field("bonusCoinsLabel", &TestPurchasePanel::bonusCoinsLabel)
        .field("vipBonusCoinsLabel", &TestPurchasePanel::vipBonusCoinsLabel)
        .field("bonusLabel", &TestPurchasePanel::bonusLabel)
        .method("incrementClicked", &TestPurchasePanel::incrementClicked)
        .method("decrementClicked", &TestPurchasePanel::decrementClicked)
        .method("purchaseClicked", &TestPurchasePanel::purchaseClicked);
}

void TestPurchasePanel::setup(const Shared<PurchasablePackage>& newPackage)
{
    package = newPackage;
    updateText();
}

void TestPurchasePanel::updateText()
{
    if (!package)
        return;
    packageNameLabel->setText(package->keyName);
    costLabel->setText(package->getLocalizedPrice());
    bonusLabel->setText(Localize::text("{0}_percent", CommonText::formatNumber(bonus)));
    bonusCoinsLabel->setText(
        "Bonus Coins: " + CreditsEconomy::convertCredits(package->bonusCredits(bonus, false, 0), true));
    vipBonusCoinsLabel->setText("VIP Bonus: " + CreditsEconomy::convertCredits(package->bonusVIPCredits(), true));
    totalCreditsLabel->setText(
        "Total Coins " + CreditsEconomy::convertCredits(package->totalCredits(bonus, false, 0), true));
}

void TestPurchasePanel::incrementClicked()
{
    bonus += BONUS_STEP;
    updateText();
}

void TestPurchasePanel::decrementClicked()
{
    if (bonus >= BONUS_STEP)
        bonus -= BONUS_STEP;
    updateText();
}

void TestPurchasePanel::purchaseClicked()
{
    if (package)
        package->makePurchase(bonus, 0, false, -1, "", 0, "");
}

} // namespace casino
