/*
 * Shows a Facebook-connected player a dialog when either of two friend lists is empty, and spaces
 * those dialogs with a count kept in Settings. displayIfNecessary() advances the count and shows
 * the dialog once it has reached the limit. quitDialogCallback() starts the count again or opens
 * the link, depending on the answer.
 */
#include "features/friends/MissingFriendsWarning.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"
#include "platform/net/ExternalLinks.h"
#include "platform/storage/Settings.h"
#include "services/identity/SocialMember.h"

namespace casino {

namespace {
constexpr const char* SKIPS_KEY = "warningSkipsWhenFriendsMissing";
} // namespace

void MissingFriendsWarning::displayIfNecessary()
{
    if (!SlotsPlayer::isFacebookUser()
        || (!SocialMember::allFriends.empty() && !SocialMember::friendsNonPlayers.empty()))
        return;
    // The default equals the limit, so a player without a stored count is warned at once. After a
    // reset to 0, five qualifying calls store 1 to 5 and return; the sixth shows the dialog.
    const int skips = Settings::getInt(SKIPS_KEY, NUMBER_OF_TIMES_TO_SKIP_WARNING);
    if (skips < NUMBER_OF_TIMES_TO_SKIP_WARNING) {
        Settings::setInt(SKIPS_KEY, skips + 1);
        Settings::save();
        return;
    }
    GenericDialog::showDialog(
        Dict::create(D::TITLE, Localize::text("missing_friends_title"), D::MESSAGE,
            Localize::text("missing_friends_body_{0}", Glb::FACEBOOK_LINK_APPLICATIONS), D::OPTION1,
            Localize::textUpper("remind_me_later"), D::OPTION2, Localize::textUpper("visit_now"), D::CALLBACK,
            DialogBase::AnswerDelegate(&MissingFriendsWarning::quitDialogCallback)),
        true);
}

void MissingFriendsWarning::quitDialogCallback(Shared<Dict> args)
{
    // Missing args or a missing answer become an empty string, which matches neither branch and
    // leaves the count at the limit.
    const std::string answer = args ? args->valueOr(D::ANSWER).valueOr(std::string()) : std::string();
    if (answer == "1") {
        Settings::setInt(SKIPS_KEY, 0);
        Settings::save();
    } else if (answer == "2") {
        ExternalLinks::open(Glb::FACEBOOK_LINK_APPLICATIONS);
    }
}

} // namespace casino
