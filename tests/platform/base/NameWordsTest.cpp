#include "platform/base/NameWords.h"

#include "platform/base/DataNode.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Without a table only a word with no vowel, an abbreviation or a letter, takes capitals, so that words that a machine
// writes in lower case ("wild", "bonus", "sky", "hymn") stay so.
TEST(NameWords, WritesAnAbbreviationInCapitalsAndOtherWordsAsTheyStand)
{
    const struct {
        const char* name;
        const char* words;
    } cases[] = {
        {"bombing_target", "bombing target"},
        {"tnt_crate", "TNT crate"},
        {"shiny_cd", "shiny CD"},
        {"t_block", "T block"},
        {"wild_bonus", "wild bonus"},
        {"sky_lantern", "sky lantern"},
        {"hymn_book", "hymn book"},
        {"Wild_Bonus", "Wild Bonus"},
        {"_tnt__crate_", "TNT crate"},
        {"", ""},
    };
    const NameWords plain;
    for (const auto& [name, words] : cases)
        EXPECT_EQ(plain.wordsOf(name), words) << name;
}

// A run of the table is written so only where its words stand together, the longest where runs begin alike, and it
// takes the place of the capitals rule; an owner's word only where a word follows it.
TEST(NameWords, WritesTheTablesRunsWhereTheirWordsStandAndAnOwnerOnlyBeforeAWord)
{
    const NameWords table(DataNode::parse(R"({
        "written": {"two finger": "two-finger", "jack o lantern": "jack-o'-lantern", "jack o": "jack-o", "suv": "SUV",
            "zeus": "Zeus", "ab tile": "AB tile"},
        "before_a_word": {"cupid": "cupid's"}
    })"));
    const struct {
        const char* name;
        const char* words;
    } cases[] = {
        {"two_finger_glove", "two-finger glove"},
        {"two_moons", "two moons"},
        {"finger_two", "finger two"},
        {"jack_o_lantern", "jack-o'-lantern"},
        {"jack_o", "jack-o"},
        {"jack_lantern", "jack lantern"},
        {"rally_suv", "rally SUV"},
        {"zeus_bolt", "Zeus bolt"},
        {"ab_tile", "AB tile"},
        {"ab", "ab"},
        {"b_tile", "B tile"},
        {"cupid_bow", "cupid's bow"},
        {"cupid", "cupid"},
        {"bow_cupid", "bow cupid"},
    };
    for (const auto& [name, words] : cases)
        EXPECT_EQ(table.wordsOf(name), words) << name;
}

} // namespace
