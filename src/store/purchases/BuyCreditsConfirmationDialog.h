#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
}

namespace casino {

class JSON;

/// Tells the player what a purchase brought, acknowledges it to the server, and leads on to the multiplier wheel or
/// the rating prompt. Each edition's layout is a subclass, chosen by the template.
class BuyCreditsConfirmationDialog : public DialogBase {
public:
    static void describe(Description<BuyCreditsConfirmationDialog>& type);

    /// Queued behind whatever is showing.
    static void showDialog(const Shared<Dict>& args);
    /// Asks for a rating now in the lobby, or else when the lobby next loads.
    static void ratingPrompt();

    void init() override;
    void close() override {}

    void okClicked() { closeDialog(); }
    void closeClicked() { closeDialog(); }
    void closeDialog();

    /// The player's VIP level when the last purchase started, which the badge shows.
    static inline int vipNewLevelForPurchase = 0;

    Ref<RichText> creditsLabel;
    Ref<RichText> vipPointsLabel;

protected:
    void update() override;

    int64_t totalCredits = 0;
    int64_t bonusCredits = 0;
    int vipPoints = 0;
    Shared<JSON> data;
};

} // namespace casino
