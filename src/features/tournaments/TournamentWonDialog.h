#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class JSON;

/// A won tournament: its top winners, the player's own place marked, and the award paid and claimed on dismissal.
/// Awards of other machines' rounds that come while it waits for its turn join it, and are paid and claimed with it.
class TournamentWonDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "tournament_won";
    static constexpr const char* WIN_AMOUNT_FORMAT = "<size=70%><#ffffff>WON</color></size> {0}";

    static void describe(Description<TournamentWonDialog>& type);

    static void showDialog(const Shared<JSON>& data);

    void init() override;
    /// However the dialog goes, a read award is paid and claimed once.
    void close() override;

    void okClicked();
    void closeClicked();

    List<Ref<FacebookFriendInfo>> friendInfos;
    List<Ref<SceneObject>> playerBackgrounds;
    List<Ref<SceneObject>> nonPlayerBackgrounds;
    /// Optional: names the machine whose tournament it was, when the award says.
    Ref<RichText> machineLabel;
    int64_t credits = 0;
    std::string eventId;

protected:
    void update() override;

private:
    void claimAndClose();
    void claim();
    void showMachine(const std::string& gameKey);

    bool hasAward = false;
    bool didClaim = false;
};

} // namespace casino
