/*
 * Covers the collection helpers on plain lists and dictionaries, and loads one serializable
 * dictionary through a component template, which is why that test alone needs the scene fixture.
 */
#include "core/collections/CommonDataStructures.h"
#include "core/collections/SODictionary.h"
#include "core/collections/SerializableDictionary.h"
#include "platform/templates/Description.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

using namespace casino;
using SerializableDictionaryTest = SceneTest;

namespace {

struct StopsByReel : Component {
    static void describe(Description<StopsByReel>& type) { type.field("stops", &StopsByReel::stops); }

    SerializableDictionaryOfIntToIntList stops;
};

REGISTER_COMPONENT(StopsByReel, Component);

} // namespace

TEST(CommonDataStructures, ShufflingMovesEveryElement)
{
    // The shuffle is random, so it is repeated. Of the six orders of three elements, just these
    // two leave none in its old place.
    for (int round = 0; round < 20; ++round) {
        List<int> list{1, 2, 3};
        CommonDataStructures::shuffleList(list);
        EXPECT_THAT(list, testing::AnyOf(List<int>{2, 3, 1}, List<int>{3, 1, 2}));
    }
}

TEST(CommonDataStructures, ABufferIsKeptOnlyWhenItsSizeWillDo)
{
    // With the last argument true, a buffer of 3 serves a request for 2 and keeps its contents;
    // with false the size must match, so a zeroed list of 2 comes back.
    EXPECT_EQ(CommonDataStructures::resizedArray(List<int>{1, 2, 3}, 2, true), (List<int>{1, 2, 3}));
    EXPECT_EQ(CommonDataStructures::resizedArray(List<int>{1, 2, 3}, 2, false), (List<int>{0, 0}));
}

TEST_F(SerializableDictionaryTest, ATemplateFillsItAndTheLastOfRepeatedKeysHolds)
{
    expectError("duplicate Keys");
    const Ref<SceneObject> object =
        spawnJson(R"({"components": {"StopsByReel": {"stops": [[1, [10]], [2, []], [1, [30, 31]]]}}})");
    // Key 1 keeps its first position but takes its last value, so {30, 31} comes before key 2's
    // empty list.
    EXPECT_EQ(object->component<StopsByReel>()->stops.values(), (List<List<int>>{{30, 31}, {}}));
}

TEST(SODictionary, ChecksTheKindOfWhatItHandsOut)
{
    SODictionary<int> dictionary;
    dictionary.Add("number", 4);
    dictionary["text"] = "four";

    // Starts at 1 so that the reset to 0 on a missing key shows.
    int value = 1;
    EXPECT_FALSE(dictionary.TryGetValue("missing", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(dictionary.get("number"), 4);
    EXPECT_THROW(dictionary.TryGetValue("text", value), Fault);
}
