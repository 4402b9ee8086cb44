#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class DialogBase;
class Dict;
class JSON;

/// What a purchase manager knows of the purchase that runs, and the steps that both managers take alike: the guards
/// before a purchase, the waiting notice, the purchase's reference, the time-out and the crediting of what the server
/// announces. Each manager keeps one.
struct PurchaseState {
    static constexpr float PURCHASE_TIMEOUT_SECONDS = 60.0f;
    static constexpr int REBUY_NONE = 0;
    static constexpr int REBUY_STAGE_ONE = 1;
    static constexpr int REBUY_STAGE_TWO = 2;

    /// What a caller asks of one purchase, beside the item.
    struct Request {
        std::string transactionName;
        int bonusPercent = 0;
        std::string gameToUnlock;
        int reBuy = REBUY_NONE;
        bool isMultiplierPurchase = false;
        int buyCreditsPagePackageIndex = -1;
        std::string packageClass;
        int bonusSalePercent = 0;
        std::string buffKey;
    };
    using Restart = Delegate<void(Request)>;

    /// Whether the purchase may go on. Otherwise it has said why, and `restart` buys again after the pending warning.
    bool mayStart(bool hasItem, bool purchasesEnabled, const Request& request, const Restart& restart);
    /// Puts up the waiting notice and writes the reference, which it gives as JSON text.
    std::string begin(const std::string& itemSku, double price, const std::string& itemName, const Request& request);
    /// Moves the purchase's clock on by one frame, and ends the purchase when the store has taken too long.
    /// Gives whether the purchase still waits.
    bool waitOneFrame(float frameSeconds);

    /// Credits what the server announces, unless the dialog that started the purchase takes it over.
    void credit(const Shared<JSON>& data, const std::string& mismatchError);

    /// Counts under the counter "debug" and the kingdom "purchasing".
    static void count(const std::string& phylum, const std::string& klass = {}, const std::string& family = {},
        const std::string& genus = {});
    /// A generic dialog of two texts by key, shown at once.
    static void showNotice(const std::string& titleKey, const std::string& messageKey, Shared<Dict> extra = nullptr);

    /// Ends the purchase after a failure or a cancellation that the library reports.
    void endWithFailure();
    void endWithCancel();
    void endTransactionPending();

    bool _purchaseInProgress = false;
    float purchaseTime = 0;
    std::string purchaseTransactionPending;
    int purchasesFailedWaiting = 0;
    Ref<DialogBase> clickedDialog;
    OrderedMap<std::string, std::string> refDict;

    /// Closes the waiting notice that this purchase put up, if it is still open, and no other dialog.
    void closeWaitingNotice();

private:
    void buildRef(const Request& request);
    /// The waiting notice that this purchase put up, while it is open.
    Ref<DialogBase> findWaitingNotice() const;
    /// The same, while it is the dialog on top.
    Ref<DialogBase> openWaitingNotice() const;

    /// The waiting notice's arguments, which tell it apart among the open dialogs.
    Shared<Dict> waitingNotice;
};

} // namespace casino
