/*
 * Builds Dict objects from loose key and value arguments, then checks typed reads, defaults,
 * merging and what gets logged along the way.
 */
#include "core/collections/Dict.h"

#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

using namespace casino;

TEST(Dict, TakesPairsAndSkipsNone)
{
    LogRecorder log;
    // Nulls standing where a key is expected are skipped, and the second TITLE replaces the first.
    // The null after MESSAGE is a value, so that key reads as an empty string and not as the
    // default.
    const Shared<Dict> dict = Dict::create(nullptr, D::TITLE, "a", Shared<Dict>(), D::TITLE, "b", D::MESSAGE, nullptr,
        D::KEY, D::URL, D::DATA, Dict::create());
    EXPECT_EQ(dict->getWithDefault(D::TITLE, "x"), "b");
    EXPECT_EQ(dict->getWithDefault(D::MESSAGE, "x"), "");
    EXPECT_EQ(dict->getWithDefault(D::AMOUNT, 7), 7);
    EXPECT_EQ(dict->get<D>(D::KEY), D::URL);
    EXPECT_TRUE(dict->get<Shared<Dict>>(D::DATA));
    EXPECT_THROW(dict->get<int>(D::TITLE), Fault);
    EXPECT_EQ(log.take(), "");
}

TEST(Dict, MergingReportsConflictsAndMalformedArguments)
{
    LogRecorder log;
    const Shared<Dict> dict = Dict::create(D::TITLE, "a");
    EXPECT_TRUE(dict->merge(Dict::create(D::TITLE, "b")));
    EXPECT_EQ(dict->get<std::string>(D::TITLE), "b");
    EXPECT_THAT(log.take(), testing::EndsWith("taking new value for TITLE\n"));

    // The pair before the bad key 5 is merged already when the call returns false, so a failed
    // merge can leave the dictionary changed.
    EXPECT_FALSE(dict->merge(D::MESSAGE, "m", 5, 6));
    EXPECT_TRUE(dict->containsKey(D::MESSAGE));
    EXPECT_EQ(log.take(), "Dict.merge() encountered an error processing the given args.\n");
    EXPECT_FALSE(Dict::create(D::TITLE));
}
