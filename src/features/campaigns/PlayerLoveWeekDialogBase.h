#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

class FacebookFriendInfo;

/// What the love week's dialogs share: their counts under the theme and the day, the back key, a face for each
/// social id, and marking the day's dialog seen once one that popped up by itself has opened.
class PlayerLoveWeekDialogBase : public DialogBase {
public:
    static void describe(Description<PlayerLoveWeekDialogBase>& type);

    virtual void closeClicked() = 0;

    /// Set when the dialog cannot show what it is for.
    bool shouldClose = false;

protected:
    /// The dialog's kingdom in the statistics.
    virtual const char* kingdom() const = 0;

    void count(const std::string& family, const std::string& genus) const;
    void markDaySeenIfAutoPopped() const;
    /// Shows a social member on the slot, by a routine of this dialog.
    void showMember(const Ref<FacebookFriendInfo>& slot, const std::string& socialId);
    /// Slot i shows id i, as far as both go.
    void showMembers(const List<Ref<FacebookFriendInfo>>& slots, const List<std::string>& socialIds);
    void update() override;
};

} // namespace casino
