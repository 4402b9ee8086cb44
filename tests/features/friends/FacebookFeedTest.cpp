/*
 * Posts stories and links through FacebookFeed and checks them at both ends, by what the test
 * server received from the network and by the transaction lines in the log. One table holds a
 * story for each kind of post, with the action, properties and log line expected of it. The other
 * tests cover quest stories without a quest, a guest who may not post, and results that are
 * cancelled or refused. Received requests and log lines pile up during a test, so the checks
 * compare with counts taken beforehand.
 */
#include "features/friends/FacebookFeed.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "features/quests/Quest.h"
#include "platform/base/DataNode.h"
#include "sdk/social/FacebookResults.h"
#include "tests/support/NetworkLogin.h"

namespace casino {

namespace {

class FacebookFeedTest : public GameTest {
public:
    /// The stories that reached the network, after those already there.
    List<DataNode> storiesAfter(int count)
    {
        // The server's list holds earlier stories too, so the wait is for it to grow beyond count.
        // The tail may hold more than one story, which lets the caller notice a double post.
        waitFor("the story", [&] { return server.received("network_story").count() > count; });
        List<DataNode> stories = server.received("network_story");
        return List<DataNode>(stories.begin() + count, stories.end());
    }

    std::string objectBase() const { return Glb::ogObjectBaseURL(); }
};

// One post and what it should produce. The action is the last part of the request's path, and a
// null logLine means that no such line is checked.
struct Story {
    const char* name;
    std::function<void()> post;
    const char* action;
    /// Name and value of each property, in order; "{base}" stands for the object pages' address.
    List<std::pair<std::string, std::string>> properties;
    const char* logLine;
};

} // namespace

TEST_F(FacebookFeedTest, AFacebookPlayersStoriesReachTheNetworkWithTheirPathsAndProperties)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    // The quest and path stories take no key as an argument; they get "quest_orchard" from the
    // active quest, so it has to be set before they are posted.
    Quest::activeQuest = makeShared<Quest>("quest_orchard", 0, false);
    // The big win's 12,000,000,000 does not fit in 32 bits and must arrive in plain digits, while
    // its 500 and "Gold" appear in no property. An empty message is still sent, as the jackpot
    // shows, and the reactivation sends the friend's id twice, as tags and as profile.
    const std::vector<Story> stories = {
        {"big win", [] { FacebookFeed::postBigWin("gen08", 12'000'000'000, 500, "Gold", "Look!"); }, "win",
            {{"jackpot", "{base}jackpot.php?slots_game_key=gen08"}, {"amount", "12000000000"}, {"message", "Look!"}},
            "Posting Big Win story to feed"},
        {"play bonus", [] { FacebookFeed::postPlayBonus("mystery_gift", 4200); }, "play",
            {{"bonus_game", "{base}bonus_game.php?bonus_game_key=mystery_gift"}, {"amount", "4200"}},
            "Posting Play Bonus story to feed"},
        // The object's name is spelled as the network's type is, unlike its address.
        {"jackpot", [] { FacebookFeed::postWinJackpot("jp_grand", 90'000, ""); }, "win",
            {{"progresive_jackpot", "{base}progressive_jackpot.php?progressive_jackpot_key=jp_grand"},
                {"amount", "90000"}, {"message", ""}},
            "Posting Win Jackpot story to feed"},
        {"unlock", [] { FacebookFeed::postGameUnlocked("orchard01", "New!"); }, "unlock",
            {{"slot", "{base}slots_game.php?slots_game_key=orchard01"}, {"message", "New!"}},
            "Posting Game Unlocked story to feed"},
        {"quest", [] { FacebookFeed::postQuestProgress("Found it"); }, "find",
            {{"collectable", "{base}collectable.php?collectable_key=quest_orchard"}, {"message", "Found it"}},
            "Posting Quest Progress story to feed"},
        {"path progress", [] { FacebookFeed::postPTRProgress(); }, "win",
            {{"challenge", "{base}challenge.php?bonus_game_key=quest_orchard"}}, nullptr},
        {"path wheel", [] { FacebookFeed::postPTRWin(); }, "play",
            {{"bonus_game", "{base}bonus_game.php?bonus_game_key=quest_orchard"}}, "Posting PTR Wheel story to feed"},
        {"reactivate", [] { FacebookFeed::postReactivateFriendInvite("100000002", "Sweet Orchard"); }, "investigate",
            {{"case", "{base}case.php?case_OG_version=1"}, {"tags", "100000002"}, {"slot_title", "Sweet Orchard"},
                {"profile", "100000002"}},
            "Posting Reactivate Friend Invite"},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name);
        // All three counts are taken before the post, since the earlier stories have already
        // raised them.
        const int before = server.received("network_story").count();
        const int logged = story.logLine ? timesLogged(story.logLine) : 0;
        const int begun = timesLogged("BeginTransaction: facebook_story_post");
        story.post();
        const List<DataNode> posted = storiesAfter(before);
        ASSERT_EQ(posted.count(), 1);
        EXPECT_EQ(posted[0]["path"].asString(), "/me/" + Glb::appNamespace + ":" + story.action);

        DataNode expected = DataNode::object();
        // The pair is copied, so filling in the address leaves the table as it is. "{base}" is six
        // characters long, hence substr(6): "{base}case.php" keeps "case.php" behind the real
        // address.
        for (auto [name, value] : story.properties) {
            if (value.starts_with("{base}"))
                value = objectBase() + value.substr(6);
            expected[name] = value;
        }
        expected["fb:explicitly_shared"] = "true";
        // The properties are compared as text, with the sharing flag added last and as the string
        // "true", not as a boolean.
        EXPECT_EQ(posted[0]["properties"].toText(), expected.toText());
        if (story.logLine)
            EXPECT_EQ(timesLogged(story.logLine), logged + 1);
        EXPECT_EQ(timesLogged("BeginTransaction: facebook_story_post"), begun + 1);
        // Waiting for this story's end before the next begins keeps the counts in step: with one
        // end for each beginning, the ends must reach begun + 1.
        waitFor("the story's end", [&] { return timesLogged("EndTransaction: facebook_story_post") == begun + 1; });
    }
    // The path check builds its expectation from the same namespace and would pass with an empty
    // one, so that is ruled out here.
    EXPECT_FALSE(Glb::appNamespace.empty());
    EXPECT_TRUE(FacebookFeed::accessToken().has_value());
}

TEST_F(FacebookFeedTest, QuestStoriesWaitForAQuestAndTheLoveWeekLinkIsAFeedPost)
{
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    // The active quest is static, so the test sets it to null rather than relying on what ran
    // before.
    Quest::activeQuest = nullptr;
    FacebookFeed::postQuestProgress("nothing");
    FacebookFeed::postPTRProgress();
    FacebookFeed::postPTRWin();
    EXPECT_EQ(timesLogged("BeginTransaction: facebook_story_post"), 0);

    FacebookFeed::postPlayerLoveWeekShare("https://apps.social.example/love/day3");
    waitFor("the feed post", [&] { return server.received("network_post").count() == 1; });
    EXPECT_EQ(server.received("network_post")[0]["link"].asString(), "https://apps.social.example/love/day3");
    waitFor("its end", [&] { return timesLogged("EndTransaction: facebook_feed_post") == 1; });
    // The extra second gives a story that was wrongly posted time to arrive before the list is
    // found empty.
    seconds(1);
    EXPECT_TRUE(server.received("network_story").empty());
}

TEST_F(FacebookFeedTest, AGuestPostsNothing)
{
    startToLobby();
    ASSERT_FALSE(SlotsPlayer::isFacebookUser());
    EXPECT_FALSE(FacebookFeed::accessToken().has_value());

    expectError("postOGStory() called when the player is not a facebook user");
    expectError("postFeed() called when the player is not a facebook user");
    FacebookFeed::postGameUnlocked("orchard01", "");
    FacebookFeed::postPlayerLoveWeekShare("https://apps.social.example/love/day1");
    seconds(2);
    // The posting line is logged even for a guest; the refusal comes after it and before a
    // transaction begins.
    EXPECT_EQ(timesLogged("Posting Game Unlocked story to feed"), 1);
    // The shortened name covers both facebook_story_post and facebook_feed_post.
    EXPECT_EQ(timesLogged("BeginTransaction: facebook_"), 0);
    EXPECT_TRUE(server.received("network_story").empty());
    EXPECT_TRUE(server.received("network_post").empty());
}

TEST_F(FacebookFeedTest, AnErrorOrCancelledResultFailsTheStory)
{
    // The handler is called directly with made-up results, so no login and no post are needed.
    startToLobby();
    sdk::FacebookGraphResult fine;
    sdk::FacebookGraphResult cancelled;
    // This result is cancelled but carries no error text, so the flag alone must be enough to fail
    // the story.
    cancelled.Cancelled = true;
    sdk::FacebookGraphResult refused;
    refused.ResultDictionary["error"] = sdk::JsonValue(std::string("no"));
    refused.Error = "no";
    for (const auto* result : {&cancelled, &refused})
        FacebookFeed::onCompleteHandler(*result);
    // The good result comes last: it adds the single end and must leave the errors and failures at
    // two.
    FacebookFeed::onCompleteHandler(fine);
    EXPECT_EQ(timesLogged("FacebookFeed::OnCompleteHandler Error: "), 2);
    EXPECT_EQ(timesLogged("FailTransaction: facebook_story_post"), 2);
    EXPECT_EQ(timesLogged("EndTransaction: facebook_story_post"), 1);
}

} // namespace casino
