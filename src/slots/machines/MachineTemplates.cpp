// A machine has no templates of its own. Its entry in the resource map and its scenes follow from its record, which
// the kit's templates get as the shared parameters `machine`, `theme`, `grid`, `recipes` and `jackpotPanel`.

#include "lobby/data/LobbyGame.h"
#include "media/art/MachineThemes.h"
#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "slots/engine/symbols/SymbolName.h"

#include <algorithm>
#include <utility>

namespace casino {

using namespace platform;

namespace {

const List<std::string> bigWinSizes = {"big_win", "super_win", "mega_win"};

Shared<const DataNode> recordOf(const std::string& key)
{
    return Resources::data("machines/" + key + "/machine");
}

/// Every bonus recipe of the record: the free spins' may also be a bonus that one of the games of a multi-game machine
/// wins, or one that a portal leads to.
List<DataNode> bonusRecipesOf(const DataNode& record)
{
    List<DataNode> recipes = record["bonuses"].items();
    for (const DataNode& feature : record["features"].items())
        recipes.append(feature["bonuses"].items());
    for (int i = 0; i < recipes.count(); ++i) {
        const List<DataNode> nested = std::as_const(recipes[i])["bonuses"].items();
        recipes.append(nested);
    }
    return recipes;
}

/// The picture of one of a machine's symbols that a summary shows: the machine's own drawing of it, where its theme
/// gives one, as its reels are painted from, or else its emoji.
std::string summaryPictureOf(const DataNode& theme, const std::string& symbol)
{
    return theme["symbol_drawings"][symbol].asString(theme["symbols"][symbol].asString());
}

/// The symbol that a bonus's summary shows: the one that wins it, as the first recipe of its type names it (or the
/// symbol that the type lands by default), and the bonus symbol where the theme has neither.
std::string winningSymbolOf(const DataNode& record, std::string_view type, std::string_view usualSymbol = {})
{
    const DataNode& symbols = record["theme"]["symbols"];
    List<DataNode> recipes = bonusRecipesOf(record);
    recipes.append(record["features"].items());
    for (const DataNode& recipe : recipes) {
        const std::string symbol = recipe["symbol"].asString(usualSymbol);
        if (recipe["type"].asString() == type && !symbol.empty() && symbols.has(symbol))
            return summaryPictureOf(record["theme"], symbol);
    }
    return summaryPictureOf(record["theme"], "BN");
}

DataNode resourceMap()
{
    DataNode games = DataNode::array();
    for (const std::string& key : Files::folderNames(Files::joinPath(Resources::folder(), "machines"))) {
        const std::string folder = "machines/" + key + "/";
        DataNode& game = games.push(DataNode::object({{"game_key", key}}));
        // Only a machine that is played keeps its record.
        const Shared<const DataNode> record = Resources::dataWithoutKeeping("machines/" + key + "/machine");
        MachineThemes::keep(key, *record);
        for (const auto& [part, className] : record->get("classes").members())
            game[part] = folder + part;
        for (const char* bonusType : {"portal", "credit"})
            game["summary_icons"][bonusType] = summaryPictureOf(record->get("theme"), "BN");
        game["summary_icons"]["challenge"] = winningSymbolOf(*record, "pick_rounds");
        game["summary_icons"]["gifting"] = winningSymbolOf(*record, "free_spins");
        game["summary_icons"]["scatter"] = winningSymbolOf(*record, "scatter", "SC");
        for (const std::string& size : bigWinSizes)
            game[size] = folder + size;
        if (record->has("resources"))
            game.merge(record->get("resources"));
        // A record that names a summary's icon by one of its symbols' emoji shows its drawing of that symbol.
        const DataNode drawnAs = SymbolArt::drawingsByPicture(record->get("theme"));
        DataNode& icons = game["summary_icons"];
        const DataNode::Members named = std::as_const(icons).members();
        for (const auto& [bonusType, icon] : named)
            icons[bonusType] = drawnAs[icon.asString()].asString(icon.asString());
    }
    return DataNode::object({{"games", games}});
}

/// The grid with the defaults filled in, `rows` as the height of the tallest reel and `heights` as each reel's. The
/// free spins may have a grid of their own, whose reels are as many but maybe not as tall: the cabinet is then framed
/// and its cells sized for their own rows, about the middle where the base game's reels stood, as a machine of those
/// rows would be. Reels of several heights in one mode stand in the frame of the tallest.
DataNode layersOf(const DataNode& layers, int rows, bool areGames);

/// Whether the machine plays several games side by side, each layer of its reels one of them.
bool isMultiGame(const DataNode& record)
{
    for (const DataNode& feature : record["features"].items()) {
        if (feature["type"].asString() == "multi_game")
            return true;
    }
    return false;
}

DataNode gridOf(const DataNode& record, const std::string& part = {})
{
    DataNode grid = record["grid"];
    for (const DataNode& recipe : bonusRecipesOf(record)) {
        if (part == "free_spins" && recipe["type"].asString() == "free_spins" && recipe["grid"].isObject()) {
            grid.merge(recipe["grid"]);
            break;
        }
    }
    // Free spins that play on one set of reels say so with an empty list of the base game's layers.
    if (grid.has("layers") && grid["layers"].isArray() && grid["layers"].items().empty())
        grid.remove("layers");
    const DataNode& rowsOf = std::as_const(grid)["rows"];
    const int reels = std::as_const(grid)["reels"].asInt(5);
    int rows = rowsOf.asInt(rowsOf.isArray() ? 0 : 3);
    for (const DataNode& height : rowsOf.items())
        rows = std::max(rows, height.asInt());
    DataNode heights = DataNode::array();
    for (int reel = 0; reel < reels; ++reel)
        heights.push(rowsOf.isArray() && reel < rowsOf.items().count() ? rowsOf[reel].asInt(rows) : rows);
    DataNode shaped = DataNode::object({{"reels", reels}, {"rows", rows}, {"heights", heights}, {"columns", reels},
        {"independent", std::as_const(grid)["independent"].asBool()}});
    // Where every cell spins alone, the cabinet lays one root for each, column by column from the top, a shorter
    // column standing in the middle of the tallest.
    if (shaped["independent"].asBool()) {
        DataNode cells = DataNode::array();
        for (int reel = 0; reel < reels; ++reel) {
            const int height = heights[reel].asInt();
            for (int row = 0; row < height; ++row)
                cells.push(DataNode::object({{"column", reel}, {"row", (rows - height) / 2 + row}}));
        }
        shaped["cells"] = cells;
    }
    // Rows above the reels, for a layer that stands over them; half a row where the layer stands half a row up.
    if (const double above = std::as_const(grid)["rows_above"].asDouble(0); above > 0)
        shaped["above"] = above;
    if (std::as_const(grid)["layers"].isArray()) {
        shaped["layers"] = layersOf(std::as_const(grid)["layers"], rows, isMultiGame(record));
        // A layer may stand beside the reels, as the games of a multi-game machine do, and the cabinet spans them all.
        for (const DataNode& layer : shaped["layers"].items()) {
            const int end = layer["column"].asInt() + layer["reels"].asInt();
            shaped["columns"] = std::max(shaped["columns"].asInt(), end);
        }
    }
    return shaped;
}

/// The layers in front of the reels, each with its `reels`, `rows` and `starting_reel` filled in. Where the layers are
/// the games of a multi-game machine, each that stands in front of no other is a `game` of its own, backed as the reels
/// are, where a layer in front of the reels is backed apart from them.
DataNode layersOf(const DataNode& layers, int rows, bool areGames)
{
    DataNode shaped = DataNode::array();
    for (const DataNode& layer : layers.items()) {
        DataNode& made = shaped.push(DataNode::object({{"reels", layer["reels"].asInt(1)},
            {"rows", layer["rows"].asInt(rows)}, {"starting_reel", layer["starting_reel"].asInt(0)},
            {"column", layer["column"].asInt(layer["starting_reel"].asInt(0))}}));
        if (layer.has("row"))
            made["row"] = layer["row"].asDouble();
        // A layer in front of a game of its own stands nearer than that game, which may share its camera, and so does
        // its backing, which stands behind its own symbols.
        if (layer.has("in_front_of"))
            made["z"] = -3;
        else if (areGames)
            made["game"] = true;
    }
    return shaped;
}

/// The game's list of layers: the reels themselves, then each layer's roots that the cabinet lays.
DataNode reelLayersOf(const DataNode& grid)
{
    const std::string roots = grid["independent"].asBool() ? "Reels/Cells/Reel*" : "Reels/Reel*";
    DataNode layers = DataNode::array({DataNode::object({{"parent", "Reels"}, {"reelRoots", roots}, {"layer", 0}})});
    for (int number = 1; number <= grid["layers"].items().count(); ++number) {
        const std::string path = formatText("Layers/Layer{0}", number - 1);
        layers.push(DataNode::object({{"parent", path}, {"reelRoots", path + "/Reel*"}, {"layer", number}}));
    }
    return layers;
}

/// The first bonus recipe of each type, by type.
DataNode recipesOf(const DataNode& record)
{
    DataNode recipes = DataNode::object();
    for (const char* list : {"bonuses", "features"}) {
        for (const DataNode& recipe : record[list].items()) {
            if (const std::string type = recipe["type"].asString(); !recipes.has(type))
                recipes[type] = recipe;
        }
    }
    return recipes;
}

std::string wordOn(const DataNode& theme, const std::string& symbol)
{
    static const OrderedMap<std::string, std::string> words = {
        {"WD", "wild"}, {"TW", "wild"}, {"BN", "bonus"}, {"SC", "scatter"}, {"JP", "jackpot"}};
    // Another symbol that pays as wild, such as the cells that a machine's free spins turn wild, looks it too.
    for (const DataNode& wild : theme["wild_symbols"].items()) {
        if (wild.asString() == symbol)
            return "wild";
    }
    const std::string kind = symbol.substr(0, 2);
    return words.contains(kind) ? words.at(kind) : "";
}

DataNode symbolEntry(const std::string& name, DataNode look)
{
    return DataNode::object({{"name", name}, {"outcomeAnimation", "OUTCOME_01"},
        {"anticipationAnimation", "ANTICIPATE_01"}, {"mutateFromAnimation", "MUTATE_01_A"},
        {"mutateToAnimation", "MUTATE_01_B"},
        {"symbolTemplate", DataNode::object({{"template", true}, {"extends", "kit/slots/symbol"}, {"with", look}})}});
}

/// One pair for each of the themed theme's symbols: the picture that it is drawn as, and that picture smeared along
/// the reel.
DataNode blurredTexturesOf(const DataNode& theme)
{
    DataNode pairs = DataNode::array();
    for (const auto& [name, icon] : theme["symbols"].members()) {
        const std::string picture = SymbolArt::textureOf(theme, name);
        pairs.push(DataNode::object({{"original", picture}, {"blurred", "blurred/" + picture}}));
    }
    return pairs;
}

/// Where the large pictures of the majors wait, beside the reels' roots, whose positions place them.
const std::string SYMBOL_OVERLAYS = "Reels/Symbol Overlays";

/// Whether the majors show once over a block of whole reels that they fill: `symbol_overlays` is true for a finished
/// picture of each size, or "built" for one that builds itself to the block's size.
bool hasSymbolOverlays(const DataNode& record)
{
    return record["symbol_overlays"].asBool() || record["symbol_overlays"].asString() == "built";
}

/// A major's overlay that builds itself to every block of whole reels from the first that it can fill, its picture
/// and the machine's frame behind it grown to the block's smaller side.
DataNode builtOverlayOf(const std::string& name, const DataNode& icon, int reels, int rows)
{
    constexpr int PICTURE_IN_CELL = 250;
    constexpr int TILE_IN_CELL = 286;
    DataNode sizes = DataNode::array();
    for (int width = 2; width <= reels; ++width) {
        const int picture = PICTURE_IN_CELL * std::min(width, rows);
        const int tile = TILE_IN_CELL * std::min(width, rows);
        sizes.push(DataNode::object(
            {{"cellsWide", width}, {"cellsHigh", rows}, {"backgroundUV", DataNode::array({0, 0, 1, 1})},
                {"scales",
                    DataNode::array({DataNode::object({{"transforms", DataNode::array({"Art/Icon"})},
                                         {"scale", DataNode::array({picture, picture, 1})}}),
                        DataNode::object({{"transforms", DataNode::array({"Art/Tile"})},
                            {"scale", DataNode::array({tile, tile, 1})}})})}}));
    }
    return DataNode::object({{"extends", "kit/slots/built_symbol_overlay"},
        {"with", DataNode::object({{"icon", icon}, {"major", name}, {"sizes", sizes}})}});
}

/// One large picture of each major for every block of whole reels from the first that it can fill, from two reels
/// to all of them, each shown alone by the major's overlay.
DataNode symbolOverlaysOf(const DataNode& record)
{
    const DataNode grid = gridOf(record);
    const int rows = grid["rows"].asInt();
    DataNode overlays = DataNode::object();
    for (const auto& [name, icon] : record["theme"]["symbols"].members()) {
        if (!name.starts_with('M') || SymbolName(name).width > 1 || SymbolName(name).height > 1)
            continue;
        if (record["symbol_overlays"].asString() == "built") {
            overlays[name] = builtOverlayOf(name, icon, grid["reels"].asInt(), rows);
            continue;
        }
        DataNode sizes = DataNode::array();
        DataNode pictures = DataNode::object();
        for (int width = 2; width <= grid["reels"].asInt(); ++width) {
            const std::string size = formatText("Size{0}", width);
            sizes.push(DataNode::object({{"cellsWide", width}, {"cellsHigh", rows}, {"symbolObject", size}}));
            pictures[size] = DataNode::object({{"active", false}, {"extends", "kit/slots/symbol_overlay"},
                {"with", DataNode::object({{"icon", icon}, {"wide", width}, {"high", rows}})}});
        }
        overlays[name] = DataNode::object(
            {{"components",
                 DataNode::object({{"PreBuiltExpandingReelSymbol",
                     DataNode::object({{"fadeTime", 0.3}, {"majorName", name}, {"symbolData", sizes}})}})},
                {"children", pictures}});
    }
    return overlays;
}

/// The symbols that `expanding` grows over whole reels from the first: the majors, unless it names others.
List<std::string> expandingSymbolsOf(const DataNode& record)
{
    List<std::string> names;
    for (const DataNode& name : record["expanding"]["symbols"].items())
        names.push_back(name.asString());
    for (const auto& [name, icon] : record["theme"]["symbols"].members()) {
        if (!record["expanding"].has("symbols") && name.starts_with('M'))
            names.push_back(name);
    }
    return names;
}

/// How many pixels of a 1280x720 screen a major grown over `width` whole reels shows its picture across, as
/// kit/slots/expanded_symbol lays it out.
float expandedAcross(const DataNode& grid, int width, bool jackpotPanel)
{
    const float columns = grid["columns"].asFloat(grid["reels"].asFloat(5));
    const float rows = grid["rows"].asFloat(3);
    const float cell = std::min(1600 / columns, (900 - (jackpotPanel ? 130.0f : 0.0f)) / rows);
    constexpr float PICTURE_IN_CELL = 250;
    return std::min(static_cast<float>(width), rows) * PICTURE_IN_CELL * cell / 640;
}

/// One template for each theme symbol and, for an expanding machine, one for each block that a symbol can grow into.
/// A block is named by its top left part, as in "M1-3A-2A", and the kit spreads it from that cell over the rest. A
/// texture that a feature lays over a symbol is the painting that the reels draw (`SymbolArt`), from the themed theme.
DataNode symbolsOf(const DataNode& record, const DataNode& themed, bool jackpotPanel)
{
    const DataNode& theme = record["theme"];
    DataNode symbols = DataNode::array();
    for (const auto& [name, icon] : theme["symbols"].members()) {
        DataNode look =
            DataNode::object({{"icon", icon}, {"word", wordOn(theme, name)}, {"isMajor", name.starts_with('M')}});
        // A machine that blurs its spinning reels gives each symbol a blurred look beside its sharp one.
        if (record["blurred_symbols"].asBool())
            look["blur"] = true;
        // A theme symbol named by its top left part, such as "left_M2-4A", is drawn over all the cells it covers.
        const SymbolName size(name);
        if (size.width <= 1 && size.height <= 1) {
            DataNode& entry = symbols.push(symbolEntry(name, look));
            // What a machine's feature times by a symbol's own data, such as how long its mutation shows.
            if (record["symbol_infos"].has(name))
                entry.merge(record["symbol_infos"][name]);
            // A block of whole reels that lands full of a major shows the major once, large, over the block.
            if (hasSymbolOverlays(record) && name.starts_with('M'))
                entry["expandingSymbolOverlay"] = SYMBOL_OVERLAYS + "/" + name;
            // A feature that shows a symbol's picture away from the reels finds it on the symbol's template. A wild,
            // bonus or scatter is never one that a feature shows so, and its look is its burst and word as much as
            // its picture: with the bare picture as its texture the pay table would show that alone.
            if (record.has("symbol_pictures") && wordOn(theme, name).empty())
                entry["baseTexture"] = SymbolArt::textureOf(themed, name);
            // A feature that turns a symbol wild where it stands shows the wild over it.
            if (record.has("wild_overlays") && theme["symbols"].has("WD")) {
                entry["wildOverlaySceneObject"] = DataNode::object({{"template", true}, {"extends", "kit/slots/symbol"},
                    {"with", DataNode::object({{"icon", theme["symbols"]["WD"]}, {"word", "wild"}})}});
                entry["wildHidesSymbol"] = true;
            }
            // A transition that fades the reels out turns each symbol into its flat look first; the kit's is the same.
            if (record.has("flattened_looks"))
                symbols.push(symbolEntry(name + SymbolName::FLATTENED_MARKER, look));
            continue;
        }
        look["wide"] = size.width;
        look["high"] = size.height;
        DataNode entry = symbolEntry(name, look);
        entry["isSymbolSplitable"] = true;
        // A big symbol's own data, such as the wild look a feature shows over it, come from the record as well.
        if (record["symbol_infos"].has(name))
            entry.merge(record["symbol_infos"][name]);
        symbols.push(std::move(entry));
    }
    if (!record.has("expanding"))
        return symbols;

    const DataNode grid = gridOf(record);
    const int rows = grid["rows"].asInt();
    for (const std::string& name : expandingSymbolsOf(record)) {
        for (int width = 2; width <= grid["reels"].asInt(); ++width) {
            const DataNode look = DataNode::object({{"icon", theme["symbols"][name]}, {"word", wordOn(theme, name)},
                {"isMajor", true}, {"wide", width}, {"high", rows}});
            // The grown symbol is laid over the reels whole, never dealt onto them, so it has no cells to split into.
            DataNode entry = symbolEntry(formatText("{0}-{1}A-{2}A", name, rows, width), look);
            entry["isSymbolSplitable"] = false;
            // It is drawn by an animator of its own, which lays the symbol's picture over the whole block, painted
            // at the size that it shows at (kit/slots/expanded_symbol).
            entry["baseTexture"] = SymbolArt::textureOf(themed, name, expandedAcross(grid, width, jackpotPanel));
            entry["symbol3d"] = DataNode::object({{"template", true}, {"extends", "kit/slots/expanded_symbol"},
                {"with", DataNode::object({{"icon", theme["symbols"][name]}, {"wide", width}, {"high", rows}})}});
            symbols.push(std::move(entry));
        }
    }
    return symbols;
}

/// The bonus, followed by those that a slice of its wheel or a group of its board leads to, and theirs in turn.
void addWithLeads(const DataNode& bonus, List<DataNode>& bonuses)
{
    bonuses.push_back(bonus);
    for (const DataNode& slice : bonus["slices"].items()) {
        if (slice.has("bonus"))
            addWithLeads(slice["bonus"], bonuses);
    }
    // A lead by name is a bonus that an earlier board already leads to.
    for (const DataNode& group : bonus["groups"].items()) {
        if (group["leads_to"].isObject())
            addWithLeads(group["leads_to"], bonuses);
    }
}

/// The record's bonuses, each followed by those that it leads to.
List<DataNode> bonusesOf(const DataNode& record)
{
    List<DataNode> bonuses;
    for (const DataNode& bonus : record["bonuses"].items())
        addWithLeads(bonus, bonuses);
    return bonuses;
}

/// Every recipe below the node that carries a `tier`, in the record's order, each with whether it is a feature of the
/// reels rather than a bonus.
void addTieredRecipes(const DataNode& node, bool isFeature, List<std::pair<DataNode, bool>>& recipes)
{
    if (node.isObject() && node.has("type") && node.has("tier"))
        recipes.push_back({node, isFeature});
    for (const auto& [name, member] : node.members())
        addTieredRecipes(member, name == "features" || (isFeature && name != "bonuses"), recipes);
    for (const DataNode& item : node.items())
        addTieredRecipes(item, isFeature, recipes);
}

/// Puts each recipe that has a `tier` on a tester's key. Free spins take G, an instant prize Y and the first other
/// bonus C, scatters U and I, features M and W, a big win B; a jackpot, and whatever finds its key taken, gets the next
/// digit from 0.
DataNode forcedOutcomesOf(const DataNode& record)
{
    DataNode list = DataNode::array();
    List<DataNode> keyedTiers;
    List<std::string> taken;
    int nextDigit = 0;
    const auto put = [&](const DataNode& recipe, List<std::string> kinds) {
        const auto free = std::ranges::find_if(kinds, [&](const std::string& kind) { return !taken.contains(kind); });
        const std::string kind = free != kinds.end() ? *free : "FEATURE_" + std::to_string(nextDigit++);
        taken.push_back(kind);
        keyedTiers.push_back(recipe["tier"]);
        list.push(DataNode::object({{"forcedOutcomeType", kind + "_FORCED_OUTCOME"},
            {"forcedOutcome", DataNode::object({{"tierId", recipe["tier"]}})}}));
    };
    // An instant prize is the other bonus, so that C stays with the bonus that the machine plays on a board or wheel
    // of its own.
    const auto bonusKind = [](const DataNode& recipe) {
        const std::string type = recipe["type"].asString();
        if (type == "free_spins")
            return List<std::string>{"FREESPIN"};
        if (type == "credits")
            return List<std::string>{"OTHER_BONUS", "CHALLENGE"};
        return List<std::string>{"CHALLENGE"};
    };
    // The bonuses and what their boards lead to come first, so that their keys stay where testers know them.
    for (const DataNode& bonus : bonusesOf(record)) {
        if (bonus.has("tier"))
            put(bonus, bonusKind(bonus));
    }
    // Then the rest: a portal's bonuses, the reels' features and a bonus's own. A look of the reels is left out, since
    // only a key of its own can give the stops that it shows.
    List<std::pair<DataNode, bool>> others;
    addTieredRecipes(record["features"], true, others);
    addTieredRecipes(record["bonuses"], false, others);
    for (const auto& [recipe, isFeature] : others) {
        if (keyedTiers.contains(recipe["tier"]) || recipe["type"].asString() == "tester_stops")
            continue;
        if (recipe["type"].asString() == "big_win")
            put(recipe, {"BIG_WIN"});
        else if (recipe["type"].asString() == "jackpot")
            put(recipe, {});
        else if (recipe["type"].asString() == "scatter")
            put(recipe, {"SCATTER_BONUS", "SECONDARY_SCATTER_BONUS"});
        else
            put(recipe, isFeature ? List<std::string>{"MUTATION", "SECONDARY_MUTATION"} : bonusKind(recipe));
    }
    return list;
}

/// A scene that a record writes itself names its symbols' pictures as they stand ("🐘"). A mesh or a sprite given one
/// as its texture stands for the symbol, as the cards that a pick turns over do, and takes the painting that the reels
/// draw of it, and so does each picture of a sprite's own atlas (the majors that ee03's eggs hatch). A kit icon is
/// drawn unpainted: a record shows a symbol on one through `kit/slots/symbol_picture`, and a plain `kit/icon` of a
/// symbol's picture is a prop of its own (nimsey01's rising moon), which keeps its size and look.
void paintSymbolsIn(DataNode& node, const DataNode& art)
{
    if (node.isArray()) {
        for (DataNode& item : node.items())
            paintSymbolsIn(item, art);
        return;
    }
    if (!node.isObject())
        return;
    for (auto& [name, value] : node.members()) {
        const bool names = name == "texture" || name == "material" || name == "sprite" || name == "image";
        if (names && value.isString() && art.has(value.asString()))
            value = DataNode(art[value.asString()].asString());
        else
            paintSymbolsIn(value, art);
    }
}

/// A portal's picks name the bonuses they lead to as the machine names them: its free spins by the title of the one
/// free-spins bonus behind the portal ("Night Sky Spins", "Free Laps"), and its challenge by that of the one challenge,
/// under a text key of the bonus's own. The kit's own words stay where the portal leads to more than one of a kind or
/// the bonus has no title.
void nameThePortalsBonuses(const DataNode& record, DataNode& with)
{
    for (const DataNode& portal : bonusRecipesOf(record)) {
        if (portal["type"].asString() != "portal")
            continue;
        List<DataNode> spins;
        List<DataNode> challenges;
        for (const DataNode& bonus : portal["bonuses"].items()) {
            const std::string type = bonus["type"].asString();
            if (type == "free_spins")
                spins.push_back(bonus);
            else if (bonus["played_as"].asString() != "credits")
                challenges.push_back(bonus);
        }
        const auto name = [&with](const List<DataNode>& bonuses, const std::string& param) {
            if (bonuses.count() != 1)
                return;
            const std::string title = bonuses[0]["title"].asString();
            const std::string bonusName = bonuses[0]["name"].asString();
            if (title.empty() || bonusName.empty())
                return;
            const std::string key = bonusName + "_title";
            if (!Localize::keyExists(key))
                Localize::addText(key, title);
            with[param] = DataNode(key);
        };
        name(spins, "spinsKey");
        name(challenges, "challengeKey");
        return;
    }
}

/// The record's own `scenes.<part>` is laid over the kit's template, and its `modules` join the base game.
DataNode scene(const std::string& key, const DataNode& record, const std::string& part)
{
    // The top bar shows the jackpot panel for any jackpot the lobby gives the machine, its own or its room's, and the
    // reels make room below it.
    const Shared<LobbyGame> game = LobbyGame::find(key);
    const bool jackpotPanel = record.has("jackpots") || (game && game->isProgressive);
    const DataNode shared = DataNode::object({{"machine", record}, {"theme", SymbolFrame::themed(record["theme"], key)},
        {"grid", gridOf(record, part)}, {"recipes", recipesOf(record)}, {"jackpotPanel", jackpotPanel}});
    DataNode made = DataNode::object({{"extends", "kit/slots/" + part}, {"share", shared}});
    if (record["classes"].has(part)) {
        const DataNode& className = record["classes"][part];
        made["with"]["class"] = className;
        // A bonus may hold free spins of its own, such as a party's, which are reels too.
        const bool hasReels = part == "base_game" || part.ends_with("free_spins");
        if (hasReels)
            made["components"][className.asString()]["symbolTemplates"] =
                symbolsOf(record, shared["theme"], jackpotPanel);
        if (const DataNode grid = gridOf(record, part); grid.has("layers") && hasReels)
            made["components"][className.asString()]["reelLayers"] = reelLayersOf(grid);
        if (record.has("expanding"))
            made["components"][className.asString()]["hasExpandingSymbols"] = true;
        if (hasReels && hasSymbolOverlays(record))
            made["children"]["Reels"]["children"]["Symbol Overlays"]["children"] = symbolOverlaysOf(record);
    }
    if (part == "base_game") {
        made["components"]["ForcedOutcomeRegistrationModule"]["forcedOutcomeList"] = forcedOutcomesOf(record);
        for (const DataNode& module : record["modules"].items()) {
            DataNode& fields = made["components"][module.asString()] = DataNode::object();
            // A blur by textures smears each of the theme's pictures; a scene may still give pairs of its own.
            if (module.asString() == "SymbolBlurModule" || module.asString() == "SymbolBlurV2Module")
                fields["textureReplacements"] = blurredTexturesOf(shared["theme"]);
        }
    }
    if (part == "portal")
        nameThePortalsBonuses(record, made["with"]);
    if (record["scenes"].has(part)) {
        DataNode own = record["scenes"][part];
        paintSymbolsIn(own, shared["theme"]["symbol_art"]);
        made.merge(own);
    }
    return made;
}

std::optional<DataNode> machineResource(const std::string& path)
{
    if (path == "Data/slot_resource_map")
        return resourceMap();

    const List<std::string> steps = split(path, '/');
    if (steps.count() != 3 || steps[0] != "machines" || steps[2] == "machine")
        return std::nullopt;
    const Shared<const DataNode> record = recordOf(steps[1]);
    if (!record || (!record->get("classes").has(steps[2]) && !bigWinSizes.contains(steps[2])))
        return std::nullopt;
    return scene(steps[1], *record, steps[2]);
}

} // namespace

REGISTER_RESOURCE_PROVIDER(machineResource);

} // namespace casino
