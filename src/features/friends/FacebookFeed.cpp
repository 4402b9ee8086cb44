/*
 * Turns game events into Facebook posts. The story methods each choose an action, an object type
 * and the object's page address; postStory makes them into a Graph endpoint and form, and
 * postOGStory sends it. Plain links go through postFeed and a feed stream that is fetched once and
 * kept. Both routes refuse players who are not Facebook users, and track each request as a
 * Crittercism transaction that its completion callback ends or fails.
 */
#include "features/friends/FacebookFeed.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "devtools/DevGUIMenuFacebook.h"
#include "features/quests/Quest.h"
#include "platform/base/Format.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/services/Packages.h"
#include "sdk/social/FacebookFeedStream.h"
#include "sdk/social/IFacebookWrapper.h"
#include "sdk/social/UlvassoFacebookPackage.h"
#include "services/identity/QdkManager.h"

namespace casino {

using sdk::Packages;

namespace {

// The name ties a transaction's begin to its end or failure, so each route must use the same
// constant throughout.
constexpr const char* storyTransaction = "facebook_story_post";
constexpr const char* feedTransaction = "facebook_feed_post";

// Reaches the developer menu in debug mode and does nothing otherwise.
void debugLog(const std::string& text)
{
    if (Data::debugMode)
        DevGUIMenuFacebook::facebookLog(text);
}

} // namespace

// Dropping the stream at shutdown makes the next postFeed fetch a new one.
REGISTER_SHUTDOWN(FacebookFeed::forgetFeedStream);

void FacebookFeed::forgetFeedStream()
{
    feedStream.reset();
}

std::optional<std::string> FacebookFeed::accessToken()
{
    const Shared<QdkManager> manager = QdkManager::Instance();
    // Having a session is not enough: it may belong to another network or have no token yet, and
    // both cases give none.
    if (!manager || !manager->Qsession())
        return std::nullopt;
    const sdk::SessionPtr& session = manager->Qsession();
    if (session->Snid != sdk::Snid::Facebook || session->Token.empty())
        return std::nullopt;
    return session->Token;
}

void FacebookFeed::postBigWin(const std::string& gameKey, int64_t winAmount, int64_t betAmount,
    const std::string& vipLevelName, const std::string& userMessage)
{
    // The network's story has no place for the bet or the VIP level.
    logInfo("Posting Big Win story to feed");
    // The address is the base URL and page name joined as they are, so the base must bring its own
    // closing slash. With base "B/" and key "abc" it is "B/jackpot.php?slots_game_key=abc".
    postStory("win", "jackpot", formatText("{0}jackpot.php?slots_game_key={1}", Glb::ogObjectBaseURL(), gameKey),
        {{"amount", std::to_string(winAmount)}, {"message", userMessage}});
}

void FacebookFeed::postPlayBonus(const std::string& bonusGameKeyName, int64_t winAmount)
{
    debugLog("postPlayBonus " + bonusGameKeyName);
    logInfo("Posting Play Bonus story to feed");
    postStory("play", "bonus_game",
        formatText("{0}bonus_game.php?bonus_game_key={1}", Glb::ogObjectBaseURL(), bonusGameKeyName),
        {{"amount", std::to_string(winAmount)}});
}

void FacebookFeed::postWinJackpot(const std::string& progressiveKey, int64_t winAmount, const std::string& userMessage)
{
    logInfo("Posting Win Jackpot story to feed");
    // The network's object type is spelled so; the page's address is not.
    postStory("win", "progresive_jackpot",
        formatText("{0}progressive_jackpot.php?progressive_jackpot_key={1}", Glb::ogObjectBaseURL(), progressiveKey),
        {{"amount", std::to_string(winAmount)}, {"message", userMessage}});
}

void FacebookFeed::postGameUnlocked(const std::string& gameKey, const std::string& userMessage)
{
    logInfo("Posting Game Unlocked story to feed");
    postStory("unlock", "slot", formatText("{0}slots_game.php?slots_game_key={1}", Glb::ogObjectBaseURL(), gameKey),
        {{"message", userMessage}});
}

void FacebookFeed::postQuestProgress(const std::string& userMessage)
{
    // The key names the object's page, so without an active quest there is nothing to point the
    // story at and no post is made.
    const std::optional<std::string> quest = activeQuestKey();
    if (!quest)
        return;
    logInfo("Posting Quest Progress story to feed");
    postStory("find", "collectable",
        formatText("{0}collectable.php?collectable_key={1}", Glb::ogObjectBaseURL(), *quest),
        {{"message", userMessage}});
}

void FacebookFeed::postPTRProgress()
{
    // The quest's key also serves as the bonus game key in this address.
    const std::optional<std::string> quest = activeQuestKey();
    if (!quest)
        return;
    postStory(
        "win", "challenge", formatText("{0}challenge.php?bonus_game_key={1}", Glb::ogObjectBaseURL(), *quest), {});
}

void FacebookFeed::postPTRWin()
{
    const std::optional<std::string> quest = activeQuestKey();
    if (!quest)
        return;
    logInfo("Posting PTR Wheel story to feed");
    postStory(
        "play", "bonus_game", formatText("{0}bonus_game.php?bonus_game_key={1}", Glb::ogObjectBaseURL(), *quest), {});
}

void FacebookFeed::postReactivateFriendInvite(const std::string& facebookID, const std::string& favoriteGameKey)
{
    logInfo("Posting Reactivate Friend Invite");
    // The friend's ID goes out twice, as the tag and as the profile, while the object page is the
    // same for everyone.
    postStory("investigate", "case", formatText("{0}case.php?case_OG_version=1", Glb::ogObjectBaseURL()),
        {{"tags", facebookID}, {"slot_title", favoriteGameKey}, {"profile", facebookID}});
}

void FacebookFeed::postPlayerLoveWeekShare(const std::string& link)
{
    // Sends the link alone; the name, caption, description, picture and source stay empty.
    postFeed(link);
}

void FacebookFeed::postEarnLevel(bool explicitPost, int level, int64_t totalCredits, const std::string& vipLevelName)
{
    logInfo("Posting Earn Level story to feed");
}

void FacebookFeed::postChallenge(const std::string& action, const std::string& bonusGameKeyName,
    const std::string& fbIdOpponent, int64_t winAmount, int64_t myScore, int64_t opponentScore,
    const std::string& userMessage)
{
    logInfo("Posting Challenge story to feed");
}

// Builds the form in a fixed order. The object's address goes in under its type name, then the
// further properties, which would replace it if they reused that name, and the sharing flag last,
// so no property can override it. With the namespace "ns", the action "win" posts to "/me/ns:win".
void FacebookFeed::postStory(
    const std::string& action, const std::string& objectName, const std::string& objectAddress, Properties further)
{
    Properties properties;
    properties[objectName] = objectAddress;
    for (const auto& [name, value] : further)
        properties[name] = value;
    properties["fb:explicitly_shared"] = "true";
    postOGStory(
        formatText("/me/{0}:{1}", Glb::appNamespace, action), &FacebookFeed::onCompleteHandler, std::move(properties));
}

std::optional<std::string> FacebookFeed::activeQuestKey()
{
    // Checked before the key is read, since there may be no quest; callers get a copy of the key.
    if (!Quest::activeQuest)
        return std::nullopt;
    return Quest::activeQuest->keyName;
}

void FacebookFeed::postOGStory(const std::string& endpoint, const GraphCallback& onComplete, Properties arguments)
{
    // Checked before the transaction begins, so a refused post leaves none open.
    if (!SlotsPlayer::isFacebookUser()) {
        logError("postOGStory() called when the player is not a facebook user");
        return;
    }
    debugLog("postOGStory endpoint " + endpoint);
    // Nothing here closes the transaction. That is up to `onComplete`, so a caller passing
    // something other than onCompleteHandler must end or fail it there.
    Crittercism::BeginTransaction(storyTransaction);
    sdk::StringMap form;
    // Copied over because the SDK takes its own map type.
    for (const auto& [name, value] : arguments)
        form[name] = value;
    Packages::UlvassoFacebook->FB()->API(endpoint, sdk::WebMethod::Post, onComplete, form);
}

void FacebookFeed::onCompleteHandler(const sdk::FacebookGraphResult& results)
{
    // A failure can show in three places: an "error" entry in the response, the cancelled flag or
    // the error text. All must be clear for the story to count as posted, so a cancelled post is
    // logged and failed like any other.
    if (!results.ResultDictionary.contains("error") && !results.Cancelled && results.Error.empty()) {
        Crittercism::EndTransaction(storyTransaction);
        return;
    }
    const std::string text = "FacebookFeed::OnCompleteHandler Error: " + results.Error;
    logWarning(text);
    debugLog(text);
    Crittercism::FailTransaction(storyTransaction);
}

void FacebookFeed::postFeed(const std::string& link, const std::string& linkName, const std::string& linkCaption,
    const std::string& linkDescription, const std::string& picture, const std::string& mediaSource)
{
    // Fetched on first use and shared by later posts until forgetFeedStream drops it.
    if (!feedStream)
        feedStream = Packages::UlvassoFacebook->FeedStream();
    if (!SlotsPlayer::isFacebookUser()) {
        logError("postFeed() called when the player is not a facebook user");
        return;
    }
    logInfo(formatText(
        "PostFeed {0} {1} {2} {3} {4} {5}", link, linkName, linkCaption, linkDescription, picture, mediaSource));
    // Begun after the user check and closed by the callback below, on success or failure.
    Crittercism::BeginTransaction(feedTransaction);
    feedStream->PostFeed({}, link, linkName, linkCaption, linkDescription, picture, mediaSource, "", "", "", {})
        .Callback([](const sdk::Task<sdk::IFacebookFeedStream::PostResult>& task) {
            // The order matters: the result is read only once the task is known to be neither
            // faulted nor cancelled, as before that it may hold none.
            const bool succeeded = !task.IsFaulted() && !task.IsCanceled() && task.Result().IsSuccessful();
            if (succeeded)
                Crittercism::EndTransaction(feedTransaction);
            else
                Crittercism::FailTransaction(feedTransaction);
        });
}

} // namespace casino
