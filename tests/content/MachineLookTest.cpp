#include "media/art/SymbolFrame.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace casino {
namespace {

using MachineLookTest = SceneTest;

/// How many machines of the lobby's unlock order a new player meets in the first hours, whose faces must each be
/// their own.
constexpr int FIRST_MET = 40;

/// Machines further down the lobby that stand in the scene and the symbol frame of another machine. The kit has nine
/// scenes and eight frames, 72 faces for more than 200 machines, so past the first machines a face comes round
/// again; each still differs from it in the rest of its look (its sky, colours, rim or symbols' treatment), which the
/// walk holds. A machine given a face of its own leaves the list.
const std::set<std::string> SHARES_A_FACE = {
    "ani02",
    "ani03",
    "baldrun01",
    "bb01",
    "belfry01",
    "bev01",
    "billted01",
    "bride01",
    "bristle01",
    "cairn01",
    "calvenne01",
    "clockwork01",
    "coffer01",
    "com01",
    "com02",
    "com05",
    "com06",
    "com07",
    "dead01",
    "dojo01",
    "downton01",
    "dravik01",
    "duckdyn01",
    "duckdyn02",
    "ee01",
    "ee02",
    "farrowyn01",
    "ferry01",
    "forge01",
    "gen01",
    "gen02",
    "gen04",
    "gen05",
    "gen06",
    "gen07",
    "gen09",
    "gen10",
    "gen11",
    "gen12",
    "gen20",
    "gen21",
    "gen22",
    "gen25",
    "gen27",
    "gen35",
    "genie01",
    "geode01",
    "grandma01",
    "gravenna03",
    "gravenna04",
    "grotto01",
    "grumpy01",
    "harbor01",
    "hi03",
    "hol02",
    "hol03",
    "hot01",
    "inkwell01",
    "jukebox01",
    "kiln01",
    "koi01",
    "larkmoor01",
    "lighthouse01",
    "lis01",
    "lls01",
    "lls07",
    "locks01",
    "mapmaker01",
    "marquee01",
    "meadow01",
    "meteor01",
    "mirage01",
    "mm01",
    "mtm01",
    "nimsey01",
    "observatory01",
    "orchid01",
    "osa01",
    "osa02",
    "osa03",
    "osa04",
    "osa05",
    "osa06",
    "oyster01",
    "oz02",
    "oz03",
    "plimsett01",
    "plimsett02",
    "polar01",
    "purrwick01",
    "qorvex02",
    "qorvex04",
    "razere01",
    "rez01",
    "rhw02",
    "rnx01",
    "rnx02",
    "rnx39",
    "ruraru01",
    "ruru01",
    "ruru02",
    "ruru03",
    "shark01",
    "shark03",
    "skee01",
    "som01",
    "sprout01",
    "t101",
    "t201",
    "tapatio01",
    "ted01",
    "thunder01",
    "tide01",
    "tinkwell01",
    "titan01",
    "tomb01",
    "tombola01",
    "totem01",
    "twister01",
    "viking01",
    "vine01",
    "wendrith01",
    "wow02",
    "wow03",
    "wow04",
    "wow05",
    "wow06",
    "zazurovav01",
    "zazurovav02",
    "zedirizozu01",
    "zezadeveri01",
    "zom01",
};

struct Face {
    int level = 1;
    std::string key;
    DataNode theme;

    /// What a player sees first: the scene behind the reels and the tiles the symbols sit on.
    std::pair<std::string, std::string> first() const
    {
        return {theme["scenery"].asString(), theme["symbol_frame"].asString()};
    }

    /// All that the kit dresses a machine's face in.
    std::string whole() const
    {
        const DataNode& palette = theme["palette"];
        std::string look;
        for (const std::string& part :
            {theme["backdrop"].asString(), theme["symbol_frame"].asString(), theme["symbol_style"].asString(),
                theme["rim"].asString(), theme["title_font"].asString(), palette["background"].asString(),
                palette["frame"].asString(), palette["reels"].asString(), palette["accent"].asString()})
            look += part + "|";
        return look;
    }
};

List<Face> machinesInLobbyOrder()
{
    List<Face> faces;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        if (record)
            faces.push_back(
                {record->get("lobby")["unlock_level"].asInt(1), key, SymbolFrame::themed(record->get("theme"), key)});
    }
    std::sort(faces.begin(), faces.end(),
        [](const Face& a, const Face& b) { return std::tie(a.level, a.key) < std::tie(b.level, b.key); });
    return faces;
}

// A player who walks the lobby meets each machine in a setting of its own: no two share every part of their look,
// the first machines the lobby opens never share their scene and symbol frame, and a machine further down that
// shares them is one the checked list names.
TEST_F(MachineLookTest, NoTwoMachinesLookAlike)
{
    const List<Face> faces = machinesInLobbyOrder();
    ASSERT_GT(faces.count(), FIRST_MET);

    std::map<std::string, std::string> wholeOwners;
    std::map<std::pair<std::string, std::string>, List<std::string>> byFirst;
    for (int place = 0; place < faces.count(); ++place) {
        const Face& face = faces[place];
        const auto [owner, isNew] = wholeOwners.try_emplace(face.whole(), face.key);
        EXPECT_TRUE(isNew) << face.key << " looks in every part as " << owner->second << " does";
        byFirst[face.first()].push_back(face.key);
        if (place < FIRST_MET)
            EXPECT_FALSE(SHARES_A_FACE.contains(face.key)) << face.key << " comes among the lobby's first " << FIRST_MET
                                                           << " machines and needs a face of its own";
    }

    std::set<std::string> repeating;
    for (const auto& [first, keys] : byFirst) {
        List<std::string> unlisted;
        for (const std::string& key : keys) {
            if (keys.count() > 1)
                repeating.insert(key);
            if (!SHARES_A_FACE.contains(key))
                unlisted.push_back(key);
        }
        for (int other = 1; other < unlisted.count(); ++other)
            ADD_FAILURE() << unlisted[other] << " stands in " << first.first << " with " << first.second
                          << " tiles, as " << unlisted[0] << " does";
    }
    for (const std::string& key : SHARES_A_FACE)
        EXPECT_TRUE(repeating.contains(key)) << key << " has a face of its own now: take it off the list";
}

} // namespace
} // namespace casino
