/*
 * Handles actions that lead out of the game or into cross-promotion. The link classes pass an
 * address to ExternalLinks::open, taken at the click from Glb, from CreditSweepstakes or from the
 * action's own parameter. The xpromo and xpromo_pqn actions ask the same dialog class whether to
 * surface and what to show. Classes without getIsValidToSurface keep the base answer of true, so
 * nothing here holds them back from being offered.
 */
#include "app/Glb.h"
#include "dialogs/prompts/MobileXPromoDialog.h"
#include "dialogs/prompts/XPromoPQNSlotsUnlockDialog.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/actions/DoSomethingAction.h"
#include "features/promotions/carousel/CarouselPanelQade.h"
#include "platform/net/ExternalLinks.h"
#include "sdk/analytics/StatsManager.h"
#include "store/sales/CreditSweepstakes.h"

namespace casino {

namespace {

class DoSomethingNothing : public DoSomethingAction {
    // Passes the surfacing and parameter tests through the base defaults, yet a click has no
    // effect.
    void doAction(Parameter) override {}
};
REGISTER_ACTION("", DoSomethingNothing);

class DoSomethingCreditsSweepstakes : public DoSomethingAction {
    void doAction(Parameter) override { ExternalLinks::open(CreditSweepstakes::getSweepstakesLink()); }
};
REGISTER_ACTION("credits_sweepstakes", DoSomethingCreditsSweepstakes);

class DoSomethingAppstore : public DoSomethingAction {
    void doAction(Parameter) override { ExternalLinks::open(Glb::clientAppstoreURL); }
};
REGISTER_ACTION("appstore", DoSomethingAppstore);

class DoSomethingUrl : public DoSomethingAction {
    void doAction(Parameter parameter) override
    {
        // An empty parameter gives no address to open, so the click is dropped without a log
        // entry.
        if (!parameter.empty())
            ExternalLinks::open(parameter);
    }
};
REGISTER_ACTION("url", DoSomethingUrl);

class DoSomethingUrlForum : public DoSomethingAction {
    void doAction(Parameter) override { ExternalLinks::open(Glb::HELP_LINK_FORUM); }
};
REGISTER_ACTION("url_forum", DoSomethingUrlForum);

class DoSomethingUrlSupport : public DoSomethingAction {
    void doAction(Parameter) override { ExternalLinks::open(Glb::HELP_LINK_SUPPORT); }
};
REGISTER_ACTION("url_support", DoSomethingUrlSupport);

class DoSomethingUrlTerms : public DoSomethingAction {
    void doAction(Parameter) override { ExternalLinks::open(Glb::HELP_LINK_TERMS); }
};
REGISTER_ACTION("url_terms", DoSomethingUrlTerms);

class DoSomethingUrlPrivacy : public DoSomethingAction {
    void doAction(Parameter) override { ExternalLinks::open(Glb::HELP_LINK_PRIVACY); }
};
REGISTER_ACTION("url_privacy", DoSomethingUrlPrivacy);

class DoSomethingXpromo : public DoSomethingAction {
    void doAction(Parameter parameter) override
    {
        // Logged before the dialog is asked for, so the click counts whatever showDialog goes on
        // to do.
        StatsManager::Instance()->LogCount("lobby", "xpromo", "click", "xpromo_creative");
        MobileXPromoDialog::showDialog(parameter);
    }

    bool getIsValidToSurface(Parameter parameter) override { return MobileXPromoDialog::isEnabled(parameter); }
};
REGISTER_ACTION("xpromo", DoSomethingXpromo);

class DoSomethingXpromoPqn : public DoSomethingAction {
    void doAction(Parameter) override { XPromoPQNSlotsUnlockDialog::checkPromo(true); }

    bool getIsValidToSurface(Parameter) override { return XPromoPQNSlotsUnlockDialog::shouldShowPromo(); }
};
REGISTER_ACTION("xpromo_pqn", DoSomethingXpromoPqn);

class DoSomethingQade : public DoSomethingAction {
    void doAction(Parameter) override { StatsManager::Instance()->LogCount("dialog", "xPromo"); }

    // The answer is a fixed false, so a caller that asks first never offers this action; when run
    // anyway, doAction records a count and opens nothing.
    bool getIsValidToSurface(Parameter) override { return false; }
};
REGISTER_ACTION("qade", DoSomethingQade);

class DoSomethingQadeXpromoCarousel : public DoSomethingAction {
    void doAction(Parameter) override { CarouselPanelQade::carouselClicked(); }
};
REGISTER_ACTION("qade_xpromo_carousel", DoSomethingQadeXpromoCarousel);

} // namespace

} // namespace casino
