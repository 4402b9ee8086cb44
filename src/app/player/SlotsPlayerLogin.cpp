/*
 * Moves a player between guest, Facebook and Google logins. A guest's switch stores the wanted
 * login and resets the game, so that the next start carries it out; a switch between the two
 * networks logs the player out of the current one. Where a question is asked first, the dialog
 * carries the originator's callback along, and the static confirm callbacks pass the answer to it
 * before they act. Settings have to be saved before a reset, as the reset is what puts them to
 * use.
 */
#include "app/player/SlotsPlayer.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"
#include "platform/storage/Settings.h"
#include "services/identity/SocialManager.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationManager.h"

namespace casino {

namespace {

using AnswerDelegate = SlotsPlayer::AnswerDelegate;

// The numbers are written to Settings and read at a later start, so changing them would alter the
// meaning of a preference already stored.
enum class LoginPreference { Facebook = 2, Google = 3 };

// The message is finished, localized text, while the two options are keys that ask localizes. The
// keys are plain pointers, so they must outlive the question, as string literals do.
struct Question {
    std::string message;
    const char* confirmKey;
    const char* declineKey;
};

/// The networks are named to the player by texts of their own, never by a vendor's name.
Question switchQuestion(const char* toKey, const char* fromKey)
{
    return {
        Localize::text("switch_social_message_{0}_{1}", Localize::text(toKey), Localize::text(fromKey)), "yes", "no"};
}

// The confirming text goes in as the first option, because isConfirmed takes the answer "1" as
// consent. Swapping the options would turn a refusal into a switch.
void ask(const Question& question, const AnswerDelegate& originatorCallback, const AnswerDelegate& onAnswer)
{
    const auto args = Dict::create(D::TITLE, Localize::text("switch_social_title"), D::MESSAGE, question.message);
    args->merge(D::OPTION1, Localize::textUpper(question.confirmKey));
    args->merge(D::OPTION2, Localize::textUpper(question.declineKey));
    args->merge(D::CUSTOM_INPUT, originatorCallback, D::CALLBACK, onAnswer, D::STACK, true);
    GenericDialog::showDialog(args, false);
}

/// Passes the answer on to whoever began the switch, and tells whether it was the first option.
bool isConfirmed(const Shared<Dict>& answerArgs)
{
    // Runs for a refusal as well as for consent, and before the caller logs out or resets
    // anything. An absent or empty callback is skipped.
    if (const auto originator = answerArgs->valueOr(D::CUSTOM_INPUT).valueOr<AnswerDelegate>({}))
        originator(answerArgs);
    // A missing answer becomes empty text and so counts as a refusal.
    return answerArgs->valueOr(D::ANSWER).valueOr<std::string>({}) == "1";
}

/// The next start logs in that way, and carries the guest's account over.
void prepareUpgrade(LoginPreference preference)
{
    // Only sets the values; the caller still has to save the settings and reset the game.
    if (const auto loading = Loading::instance())
        loading->isLoggingIn = true;
    Loading::show(Loading::LoadingTransactionTarget::LOBBY_LOGIN);
    Settings::setInt("PlayerPrefs.LoginPref", static_cast<int>(preference));
    Settings::setInt("PlayerPrefs.UpgradeQid", 1);
}

void logOut(GenericDelegate afterDisconnect = {})
{
    // The local settings are cleared and saved before the logout starts. The delegate is handed to
    // the social manager's Logout and may be empty.
    SlotsPlayer::resetLocalSettings();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY_LOGIN);
    NotificationManager::DeRegisterFromPN();
    SocialManager::Instance()->Logout(false, afterDisconnect);
}

} // namespace

// A Google user is asked first, a guest goes straight to the reset without a question, and anyone
// else only causes a log entry.
void SlotsPlayer::facebookLogin(AnswerDelegate originatorCallback)
{
    if (isGoogleUser()) {
        ask(switchQuestion("social_network_friends", "social_network_games"), originatorCallback,
            &googleToFacebookLoginConfirmCallback);
    } else if (isAnonymous()) {
        NotificationManager::DeRegisterFromPN();
        prepareUpgrade(LoginPreference::Facebook);
        // Keeps the guest's id across the reset. It is read from the current member, so this must
        // happen while the guest is still logged in.
        Settings::setString("anonQid", instance()->socialMember->qId);
        Settings::save();
        Glb::resetGame("Connecting to facebook.");
    } else {
        logError("Somehow a non-google, non-guest, player attempted to do a Facebook login.");
    }
}

// Unlike on the Facebook path, a guest is asked here too, as the switch merges the accounts.
void SlotsPlayer::googleLogin(AnswerDelegate originatorCallback)
{
    if (isFacebookUser()) {
        ask(switchQuestion("social_network_games", "social_network_friends"), originatorCallback,
            &facebookToGoogleLoginConfirmCallback);
    } else if (isAnonymous()) {
        const Question question = {Localize::text("generic_account_merge_body"), "ok", "cancel"};
        ask(question, originatorCallback, &guestToGoogleLoginConfirmCallback);
    } else {
        logError("Somehow a non-facebook, non-guest, player attempted to do a Google login.");
    }
}

void SlotsPlayer::googleToFacebookLoginConfirmCallback(Shared<Dict> answerArgs)
{
    if (isConfirmed(answerArgs))
        googleLogout();
}

void SlotsPlayer::facebookToGoogleLoginConfirmCallback(Shared<Dict> answerArgs)
{
    if (isConfirmed(answerArgs))
        facebookLogout();
}

void SlotsPlayer::guestToGoogleLoginConfirmCallback(Shared<Dict> answerArgs)
{
    // A refusal leaves preference, settings and session untouched.
    if (!isConfirmed(answerArgs))
        return;
    prepareUpgrade(LoginPreference::Google);
    Settings::save();
    Glb::resetGame("Connecting to Google.");
}

void SlotsPlayer::googleLogout()
{
    logOut();
}

void SlotsPlayer::facebookLogout(GenericDelegate afterDisconnect)
{
    logOut(afterDisconnect);
    // With both flags down, the next login can register for push notifications afresh.
    NotificationManager::RegisteredForPushNotifications = false;
    NotificationManager::RegisterPNAttempted = false;
}

// Puts back the prompt counters and similar per-player marks kept on the device, so they do not
// carry over to whoever logs in next. It saves by itself, so callers need not.
void SlotsPlayer::resetLocalSettings()
{
    Settings::setInt("hasPqnSlotsInstalledBeforeCheck", -1);
    Settings::setString("lastNewVIPGame", "");
    for (const char* key : {"lastShowedRainyDayStartupBuyTime", "daily_bonus_forced_collect", "hard_prompt_denied",
             "enable_pn_soft_prompt_seen_count", "deep_link_prompt_count", "daily_bonus_collect_count"})
        Settings::setInt(key, 0);
    Settings::setString("recently_viewed_new_game_motd_mobile", "");
    Settings::save();
}

} // namespace casino
