#include "media/art/SymbolFrame.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "tests/content/MachineScenes.h"
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace casino {
namespace {

using MachineLookTest = SceneTest;

/// How many machines of the lobby's unlock order a new player meets in the first hours, whose faces must each be
/// their own.
constexpr int FIRST_MET = 40;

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

// A player who walks the lobby meets each machine in a setting of its own: no two machines share every part of their
// look, and the machines that the lobby opens first never share their scene and symbol frame either. Further down,
// where the kit's pairings of scene and frame come round again, a machine still differs from any other in the rest of
// its look (its sky, colours, rim or symbols' treatment), so a new machine changes nothing here.
TEST_F(MachineLookTest, NoTwoMachinesLookAlike)
{
    const List<Face> faces = machinesInLobbyOrder();
    ASSERT_GT(faces.count(), FIRST_MET);

    std::map<std::string, std::string> wholeOwners;
    std::map<std::pair<std::string, std::string>, std::string> firstOwners;
    for (int place = 0; place < faces.count(); ++place) {
        const Face& face = faces[place];
        const auto [owner, isNew] = wholeOwners.try_emplace(face.whole(), face.key);
        EXPECT_TRUE(isNew) << face.key << " looks in every part as " << owner->second << " does";
        if (place >= FIRST_MET)
            continue;
        EXPECT_FALSE(face.first().first.empty() || face.first().second.empty()) << face.key << " has no face";
        const auto [early, isOwn] = firstOwners.try_emplace(face.first(), face.key);
        EXPECT_TRUE(isOwn) << face.key << " comes among the lobby's first " << FIRST_MET << " machines and stands in "
                           << face.first().first << " with " << face.first().second << " tiles, as " << early->second
                           << " does";
    }
}

/// What a poster's face shows: the machine's drawing of its emblem, or the emoji without the variation selectors that
/// change nothing on the screen.
std::string posterFaceOf(const DataNode& theme)
{
    const std::string emblem = theme["emblem"].asString();
    std::string face = theme["symbol_drawings"][emblem].asString(theme["symbols"][emblem].asString());
    for (size_t at = face.find("\xef\xb8\x8f"); at != std::string::npos; at = face.find("\xef\xb8\x8f"))
        face.erase(at, 3);
    return face;
}

// A lobby tile is told from its neighbours first by the big picture on its poster, so every machine wears one of its
// own symbols there that no other machine wears, in whichever room, and the first machines met keep their first major.
TEST_F(MachineLookTest, NoTwoPostersWearOneFace)
{
    std::map<std::string, std::string> owners;
    for (const Face& machine : machinesInLobbyOrder()) {
        const std::string emblem = machine.theme["emblem"].asString();
        ASSERT_TRUE(machine.theme["symbols"].has(emblem)) << machine.key << " wears " << emblem << ", not its symbol";
        const auto [owner, isOwn] = owners.try_emplace(posterFaceOf(machine.theme), machine.key);
        EXPECT_TRUE(isOwn) << machine.key << "'s poster wears " << posterFaceOf(machine.theme) << " as "
                           << owner->second << "'s does";
    }
    for (const auto& [key, emblem] : std::map<std::string, std::string>{
             {"bullion01", "M1"}, {"million01", "WD"}, {"quarry01", "M1"}, {"ani04", "M1"}}) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        ASSERT_TRUE(record) << key;
        EXPECT_EQ(SymbolFrame::themed(record->get("theme"), key)["emblem"].asString(), emblem) << key;
    }
}

// A bonus's title names the bonus of its own machine: one called as another machine of the lobby is read as that
// machine's game.
TEST_F(MachineLookTest, NoBonusIsTitledAsAnotherMachine)
{
    std::map<std::string, std::string> machineOfTitle;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        if (const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine"))
            machineOfTitle[record->get("theme")["title"].asString()] = key;
    }
    int titles = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        if (!record)
            continue;
        for (const DataNode& bonus : record->get("bonuses").items()) {
            const std::string title = bonus["title"].asString();
            titles += title.empty() ? 0 : 1;
            const auto machine = machineOfTitle.find(title);
            EXPECT_TRUE(title.empty() || machine == machineOfTitle.end() || machine->second == key)
                << key << "'s bonus is titled \"" << title << "\", the name of " << machine->second;
        }
    }
    EXPECT_GT(titles, 20);
}

// A cell that a feature turns wild pays as a wild, so it wears the wild's burst and word: a wild that only its machine
// knows names itself in the theme's `wild_symbols`. Soda Fountain's bubble tea, drawn as a plain pay symbol that the
// pay table never names, paid as a wild unexplained.
TEST_F(MachineLookTest, EveryCellThatAFeatureTurnsWildIsDrawnAsAWild)
{
    int recipes = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        if (!record)
            continue;
        // As the kit draws them: a wild's name begins "WD" or "TW"; the theme names any other.
        const List<DataNode>& ownWilds = record->get("theme")["wild_symbols"].items();
        const auto isDrawnWild = [&](const std::string& symbol) {
            const std::string kind = symbol.substr(0, 2);
            return kind == "WD" || kind == "TW" || ownWilds.contains(DataNode(symbol));
        };
        std::function<void(const DataNode&)> walk = [&](const DataNode& node) {
            if (node.isObject() && node.get("type").asString() == "wild_cells" && !node.has("paid_as")) {
                ++recipes;
                std::vector<std::string> placed;
                for (const DataNode& symbol : node.get("symbols").items())
                    placed.push_back(symbol.asString());
                if (placed.empty())
                    placed.push_back(node.get("symbol").asString("WD"));
                for (const std::string& symbol : placed)
                    EXPECT_TRUE(isDrawnWild(symbol))
                        << key << "'s " << node.get("name").asString() << " turns cells into " << symbol
                        << ", which is not drawn as a wild";
            }
            for (const DataNode& child : node.items())
                walk(child);
            for (const auto& [name, child] : node.members())
                walk(child);
        };
        walk(*record);
    }
    EXPECT_GT(recipes, 10);
}

// The reels fill their frame: its cells are sized for the rows that the mode plays, so free spins on fewer rows than
// the base game's (volcano01's three under six) stand as large as any machine of those rows rather than small in the
// middle of a tall empty frame, and both modes' frames stand about one middle. Reels of several heights stand in the
// frame of their tallest.
TEST_F(MachineLookTest, EveryReelsFrameIsAsTallAsItsTallestReel)
{
    std::map<std::string, float> middleOfBase;
    int frames = 0;
    forEachMachineScene(
        {}, [&](const std::string& key, const DataNode&, const std::string& part, const Ref<SceneObject>& copy) {
            // A machine that hides its frame for a while has the frame hold the reels' backing.
            const Ref<SceneObject> backing =
                copy->find("Background/Gaps") ? copy->find("Background") : copy->find("Frame/Backing");
            const Ref<SceneObject> gaps = backing ? backing->find("Gaps") : nullptr;
            const Ref<SceneObject> rim = copy->find("Frame/Rim");
            if (!gaps || !rim)
                return;
            float tallest = 0;
            for (const Ref<SceneObject>& child : backing->children()) {
                if (child->name().starts_with("Strip"))
                    tallest = std::max(tallest, child->transform()->localScale().y);
            }
            // The gaps between the strips are 20 units taller than the reels, and a strip 10 taller than its reel.
            EXPECT_NEAR(gaps->transform()->localScale().y - 20, tallest - 10, 0.5f) << key << "/" << part;
            if (part == "base_game")
                middleOfBase[key] = rim->transform()->localPosition().y;
            else if (part == "free_spins" && middleOfBase.contains(key))
                EXPECT_NEAR(rim->transform()->localPosition().y, middleOfBase[key], 0.5f) << key;
            ++frames;
        });
    EXPECT_GT(frames, 300);
}

// The games of a multi-game machine stand side by side, each on the backing of the machine's reels, where a layer in
// front of the reels is backed in the accent to stand apart from them: Hot Rod Rally's first game stood on white
// beside three of gold.
TEST_F(MachineLookTest, EveryGameOfAMultiGameMachineIsBackedAsItsReels)
{
    const auto shelf = SceneObject::create();
    shelf->setActive(false);
    const auto stripOf = [](const Ref<SceneObject>& strip) {
        const Ref<Sprite> sprite = strip ? strip->component<Sprite>() : nullptr;
        return sprite ? sprite->spriteName() : std::string("none");
    };
    // Every multi-game machine, and one whose layer stands in front of its reels.
    List<std::string> keys{"terrace01"};
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        if (record && std::ranges::any_of(record->get("features").items(), [](const DataNode& feature) {
                return feature["type"].asString() == "multi_game";
            }))
            keys.push_back(key);
    }
    EXPECT_GE(keys.count(), 5);
    for (const std::string& key : keys) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        const Ref<SceneObject> copy =
            instantiate(Templates::load("machines/" + key + "/base_game"), shelf->transform());
        ASSERT_TRUE(copy) << key;
        const std::string reels = stripOf(copy->find("Background/Strip0"));
        const List<DataNode> layers = record->get("grid")["layers"].items();
        const bool isMultiGame = key != "terrace01";
        for (int i = 0; i < layers.count(); ++i) {
            const std::string layer = stripOf(copy->find("Layers/Layer" + std::to_string(i) + "/Reel0/Backing/Strip"));
            if (isMultiGame && !layers[i].has("in_front_of"))
                EXPECT_EQ(layer, reels) << key << "'s game " << i + 1;
            else
                EXPECT_NE(layer, reels) << key << "'s layer " << i << " in front of the reels";
        }
        destroyNow(copy);
    }
}

// A machine's title stands on one line above its reels, however long: a title that wrapped laid its second line over
// the frame, behind whatever a bonus stands there (Dynamite Duck Gulch's detonator board).
TEST_F(MachineLookTest, EveryMachinesTitleStandsOnOneLine)
{
    int titles = 0;
    forEachMachineScene(
        {}, [&](const std::string& key, const DataNode&, const std::string& part, const Ref<SceneObject>& copy) {
            const Ref<SceneObject> title = copy->find("Frame/Title");
            const Ref<RichText> text = title ? title->component<RichText>() : nullptr;
            if (!text || text->text().empty())
                return;
            EXPECT_EQ(text->lineCount(), 1) << key << "/" << part << ": " << text->text();
            ++titles;
        });
    EXPECT_GT(titles, 300);
}

// A symbol over a block of cells stands on the machine's own frame, as each cell's symbol does, drawn to the block's
// shape with the frame's corners kept: Knockwood Hall's door of three reels and four rows on its scallops, Spice
// Bazaar's majors grown over whole reels on its arches, where both stood on a plain square panel.
TEST_F(MachineLookTest, ABlockOfCellsStandsOnTheMachinesOwnFrame)
{
    struct Block {
        const char* key;
        const char* piece;
        const char* path;
        int wide, high;
    };
    for (const Block& block : {Block{"bev01", "kit/slots/symbol", "Art/Block", 3, 4},
             Block{"bazaar01", "kit/slots/expanded_symbol", "ScalePivot/Art/Block", 1, 3},
             Block{"bazaar01", "kit/slots/expanded_symbol", "ScalePivot/Art/Block", 3, 3}}) {
        const DataNode theme = SymbolFrame::themed(
            Resources::data(std::string("machines/") + block.key + "/machine")->get("theme"), block.key);
        const DataNode look = DataNode::object(
            {{"theme", theme}, {"wide", block.wide}, {"high", block.high}, {"icon", theme["symbols"]["M1"]}});
        const Ref<SceneObject> symbol = Templates::build(std::string("block of ") + block.key,
            DataNode::object({{"children",
                DataNode::object({{"Symbol", DataNode::object({{"extends", block.piece}, {"with", look}})}})}}));
        ASSERT_TRUE(symbol) << block.key;
        const Ref<SceneObject> tile = symbol->find(std::string("Symbol/") + block.path);
        ASSERT_TRUE(tile) << block.key;
        const Ref<Sprite> sprite = tile->component<Sprite>();
        ASSERT_TRUE(sprite) << block.key;
        EXPECT_TRUE(sprite->spriteName().starts_with("art/frames/" + theme["symbol_frame"].asString()))
            << block.key << ": " << sprite->spriteName();
        EXPECT_EQ(sprite->type(), Sprite::Type::Sliced) << block.key << " keeps the frame's corners";
    }
}

} // namespace
} // namespace casino
