/*
 * Looks up texts by key, fills in their placeholders and changes their case, with a few texts
 * added by the fixture as the table. Lookups that miss are told apart by what they return and by
 * whether they are logged. The last test follows a key through UILabelStaticText into a label,
 * which takes frames to happen.
 */
#include "media/text/Localize.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "media/text/UILabelStaticText.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialMember.h"
#include "tests/support/SceneTest.h"

namespace casino {

namespace {

class LocalizeTest : public SceneTest {
public:
    LocalizeTest()
    {
        // In this raw string the JSON holds an escaped backslash, so the stored text has a
        // backslash and an "n"; the lookup is what makes a line break of them.
        Localize::populateAll({JSON::parse(R"({"key": "won", "contents": "You won\\n{0}"})")});
        Localize::addText("hello", "Hi {player}, {0}");
        Localize::addText("high_roller", "High Roller{player}");
    }
};

} // namespace

TEST_F(LocalizeTest, LooksUpAndFormats)
{
    EXPECT_EQ(Localize::text("won"), "You won\n{0}");
    EXPECT_EQ(Localize::textUpper("won", 5), "YOU WON\n5");
    // A blank key comes back as it is and is not logged as missing; neither are the two keys of
    // the next call.
    EXPECT_EQ(Localize::text("   "), "   ");
    EXPECT_EQ(Localize::textOrUpper("absent", "other"), "OTHER");
    EXPECT_EQ(Localize::getGameName(true), "Jax Trelle");
    EXPECT_EQ(timesLogged("Localization key"), 0);

    // A missing key is shown itself, with a space after each underscore.
    EXPECT_EQ(Localize::text("bonus_game_won"), "bonus_ game_ won");
    EXPECT_EQ(Localize::text(nullptr), "");
    EXPECT_EQ(timesLogged("Localization key"), 2);
    Localize::addText("two", "{1}");
    // One argument fills {0} alone, so {1} is out of range and the text comes back behind an error
    // prefix.
    EXPECT_EQ(Localize::text("two", 5), "Error Formatting: {1}");

    Localize::resetStaticClassData();
    // With the table emptied a missing key gives nothing at all, while "ok" still has a built-in
    // text.
    EXPECT_EQ(Localize::text("won"), "");
    EXPECT_EQ(Localize::text("ok"), "OK");
}

TEST_F(LocalizeTest, ThePlayersNameIsLiteralText)
{
    const auto member = makeShared<SocialMember>();
    SlotsPlayer::instance()->socialMember = member;
    // This first name counts as having none, so the "high_roller" text steps in, and the {player}
    // inside that text becomes empty.
    member->firstName = "Blank";
    EXPECT_EQ(Localize::text("hello", 5), "Hi High Roller, 5");
    member->firstName = "{0}{";
    // Were the name put in before formatting, its {0} would turn into 5 and its lone brace would
    // break the format.
    EXPECT_EQ(Localize::text("hello", 5), "Hi {0}{, 5");
    EXPECT_EQ(Localize::text("hello"), "Hi {0}{, {0}");
}

TEST_F(LocalizeTest, CasesByLanguage)
{
    // Leading line breaks and the space that begins a line go; the double space, the blank line
    // and the final break stay.
    EXPECT_EQ(Localize::toTitle("\n\nhello  WORLD\n\n émile\n"), "Hello  World\n\nÉmile\n");
    Localize::setLanguage("turkish");
    EXPECT_EQ(Localize::toUpper("istanbul"), "İSTANBUL");
    EXPECT_EQ(Localize::toLower("IŞIK"), "ışık");
    // The language name is matched by case, so this one gets the ordinary rules for i.
    Localize::setLanguage("Turkish");
    EXPECT_EQ(Localize::toUpper("istanbul"), "ISTANBUL");
}

TEST_F(LocalizeTest, AStaticTextFillsItsLabelOnceItHasAKey)
{
    Localize::addText("bet", "Bet");
    const Ref<SceneObject> object = spawnJson(R"({"components": {"RichText": {"text": "?"},
        "UILabelStaticText": {"allCaps": true, "addColon": true, "spacesBetweenCharacters": 2}}})");
    frames();
    // Without a key the component leaves the label's text alone and stays on the object.
    EXPECT_EQ(object->component<UILabelStaticText>()->text(), "?");
    object->component<UILabelStaticText>()->doLocalization("bet");
    frames();
    // Capitals and colon come first, then two spaces go between the characters, the colon
    // included. Its work done, the component removes itself.
    EXPECT_EQ(object->component<RichText>()->text(), "B  E  T  :");
    EXPECT_FALSE(object->component<UILabelStaticText>());
}

} // namespace casino
