#include "core/collections/CommonDataStructures.h"
#include "core/collections/SODictionary.h"
#include "core/collections/SerializableDictionary.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

using namespace casino;

TEST(CommonDataStructures, ShufflingMovesEveryElement)
{
    for (int round = 0; round < 20; ++round) {
        List<int> list{1, 2, 3};
        CommonDataStructures::shuffleList(list);
        EXPECT_THAT(list, testing::AnyOf(List<int>{2, 3, 1}, List<int>{3, 1, 2}));
    }
}

TEST(CommonDataStructures, ABufferIsKeptOnlyWhenItsSizeWillDo)
{
    EXPECT_EQ(CommonDataStructures::resizedArray(List<int>{1, 2, 3}, 2, true), (List<int>{1, 2, 3}));
    EXPECT_EQ(CommonDataStructures::resizedArray(List<int>{1, 2, 3}, 2, false), (List<int>{0, 0}));
}

TEST(SerializableDictionary, TheLastOfRepeatedKeysHolds)
{
    LogRecorder log;
    SerializableDictionaryOfIntToInt dictionary;
    dictionary.keyValuePairList = {{1, 10}, {2, 20}, {1, 30}};
    dictionary.rebuildFromList();
    EXPECT_EQ(dictionary.values(), (List<int>{30, 20}));
    EXPECT_THAT(log.take(), testing::HasSubstr("duplicate Keys"));
}

TEST(SODictionary, ChecksTheKindOfWhatItHandsOut)
{
    SODictionary<int> dictionary;
    dictionary.Add("number", 4);
    dictionary["text"] = "four";

    int value = 1;
    EXPECT_FALSE(dictionary.TryGetValue("missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(dictionary.get("number"), 4);
    EXPECT_THROW(dictionary.TryGetValue("text", value), Fault);
}
