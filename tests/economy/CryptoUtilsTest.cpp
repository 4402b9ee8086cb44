/*
 * Checks the signing, identifier and comparison helpers against fixed values.
 */
#include "economy/store/CryptoUtils.h"
#include "economy/core/EqualsUtils.h"

#include <gtest/gtest.h>

namespace economy {
namespace {

TEST(CryptoUtilsTest, SignsAsRfc4231Says)
{
    // Test case 2 of the HMAC-SHA256 vectors.
    EXPECT_EQ(CryptoUtils::HmacForKeyAndData("Jefe", "what do ya want for nothing?"),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A character outside ASCII is signed as a question mark.
    EXPECT_EQ(CryptoUtils::HmacForKeyAndData("key", "caf\u00e9"), CryptoUtils::HmacForKeyAndData("key", "caf?"));
}

// The form is 8-4-4-4-12 digits, which puts the hyphens at 8, 13, 18 and 23 and makes 36
// characters. Upper-case digits would fail the test.
TEST(CryptoUtilsTest, GuidsAreFreshAndHyphenated)
{
    const std::string guid = CryptoUtils::GenerateGuid();
    ASSERT_EQ(guid.size(), 36u);
    for (const int dash : {8, 13, 18, 23})
        EXPECT_EQ(guid[dash], '-');
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdef-"), std::string::npos);
    // A second call must give another value.
    EXPECT_NE(CryptoUtils::GenerateGuid(), guid);
}

// One absent side makes the values unequal whichever side it is on; two absent sides are equal.
TEST(CryptoUtilsTest, AbsentValuesEqualOnlyEachOther)
{
    using Text = std::optional<std::string>;
    EXPECT_TRUE(EqualsUtils::areEqual(Text(), Text()));
    EXPECT_FALSE(EqualsUtils::areEqual(Text(), Text("a")));
    EXPECT_FALSE(EqualsUtils::areEqual(Text("a"), Text()));
    EXPECT_TRUE(EqualsUtils::areEqual(Text("a"), Text("a")));
}

} // namespace
} // namespace economy
