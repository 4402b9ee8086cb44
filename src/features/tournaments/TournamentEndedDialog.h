/*
 * A dialog opened through the static showDialog, which hands its data over as a dialog argument
 * for init to read.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

class FacebookFriendInfo;
class JSON;

/// A finished tournament's winner.
class TournamentEndedDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "tournament_ended";

    static void describe(Description<TournamentEndedDialog>& type);

    static void showDialog(const Shared<JSON>& data);

    void init() override;
    void closeClicked();

    // Bound by name in describe; init sets its member only from valid data.
    Ref<FacebookFriendInfo> facebookFriendInfo;

protected:
    void update() override;
};

} // namespace casino
