#pragma once

#include "dialogs/DialogBase.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class BRAQSale;
class BRAQSaleOption;
class BRAQSaleOptionSdfText;

/// Offers the packages of a limited-time sale over the sale's own art, until its window closes. Each edition's layout
/// is a subclass, chosen by the template.
class BRAQSaleDialog : public DialogBase {
public:
    static void describe(Description<BRAQSaleDialog>& type);

    static constexpr const char* BACKGROUND_PATH = "{0}/DialogBG.png";

    static void showDialog(const Shared<BRAQSale>& sale, const std::string& motdKey = {});

    void init() override;
    void close() override;
    void onFadeInComplete() override;

    virtual void setLabels();
    virtual void setPackages(const List<Shared<BRAQAction::BRAQCreditPackage>>& packages);
    virtual void rejectButtonClicked();

    Ref<Renderer> background;
    Ref<RichText> timerLabel;
    Ref<RichText> playerVipStatusLabel;
    Ref<RichText> playerVipPointsLabel;
    Ref<Transform> playerInfoTextSizer;
    List<Ref<BRAQSaleOptionSdfText>> packageOptions;
    /// The rows of a layout on widget labels, which follow those above: the deal's packages fill the rows of both
    /// lists in turn, and must be exactly as many.
    List<Ref<BRAQSaleOption>> saleOptions;
    std::string creditPackagesLogString;
    bool shouldClose = false;
    Shared<BRAQSale> sale;

protected:
    void update() override;
};

/// The MVL layout of the sale dialog, which counts its close by the kind of sale.
class BRAQSaleDialogMVL : public BRAQSaleDialog {
public:
    void setPackages(const List<Shared<BRAQAction::BRAQCreditPackage>>& packages) override;
    void rejectButtonClicked() override;
};

/// The JXT layout of the sale dialog, whose title names the sale.
class BRAQSaleDialogJXT : public BRAQSaleDialog {
public:
    static void describe(Description<BRAQSaleDialogJXT>& type);

    void rejectButtonClicked() override;

    Ref<RichText> titleLabel;
};

} // namespace casino
