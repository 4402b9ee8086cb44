// The picture on a bonus's pay table page, painted from its machine's record: a machine asks for
// "Games/<group>/<key>/Images/<bonus>_paytable", and gets its kind of bonus drawn in its own theme. A wheel shows its
// slices, free spins the bonus symbol among the majors, a picking game a board of hidden prizes, and a prize coins.

#include "media/art/BonusPicture.h"

#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Atlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <utility>

namespace casino {

using namespace platform;

namespace {

constexpr std::string_view SUFFIX = "_paytable";
constexpr PixelSize SIZE{512, 512};
/// A board whose picks would cover less than this share of a square picture, as a long row does, is painted on a wide
/// one, which its page lays across the words' width, so that its picks stand larger.
constexpr float LEAST_COVERED = 0.25f;
constexpr PixelSize WIDE_SIZE{1024, 256};
/// What a board's hidden picks show where the recipe names no cover of its own: the kit's gift box, which the kit's
/// pick boards show unless told otherwise. It is the kit's own piece, shared by every board that covers its picks with
/// gifts; a board whose covers are the machine's own (grass, crates, drums) names them in its recipe's `cover`, so that
/// its page shows what the board does in play (docs/kit.md).
constexpr std::string_view HIDDEN_PICK = "art/pick_gift#c8324a";
/// What a prize of coins shows where the recipe names none of its own: the house's money bag.
constexpr std::string_view COIN_PRIZE = "art/race_to_riches/coin_sack";
/// What stands in for a symbol that the machine's theme lacks: the bonus symbol, the majors beside it and the
/// scatter. Each is a drawing of the house's, never a stock emoji beside the machine's drawn symbols.
constexpr const char* MISSING_BONUS = "art/pick_gift#c8324a";
constexpr const char* MISSING_MAJOR = "art/rewards/xp_star";
constexpr const char* MISSING_SCATTER = "art/rewards/xp_star";
/// What a board turns up where its recipe names nothing: the face of a pick of credits, the kit's coin, which its picks
/// show in play unless the machine's board gives its coins a face of its own (`coin`).
constexpr std::string_view COIN_FACE = "art/coin";

/// A scatter feature wins one bonus for each number of scatters, named after the machine and the number.
bool isScatterPickOf(const DataNode& recipe, const std::string& owner, const std::string& name)
{
    const std::string prefix = owner + "_scatter_";
    return recipe["type"].asString() == "scatter" && name.starts_with(prefix) && name.size() == prefix.size() + 1
        && std::isdigit(static_cast<unsigned char>(name.back()));
}

/// A bonus's recipe, and the picture of the wheel's slice that leads to it, if one does: a stall that a wheel's
/// creature opens holds that creature.
struct Found {
    const DataNode* recipe = nullptr;
    std::string icon;
};

Found recipeNamed(const DataNode& recipe, const std::string& owner, const std::string& name);

/// The recipe of the bonus of that name, at any depth: a wheel's slices, of one round or of each, and free spins may
/// lead to bonuses of their own, which the server names after the bonus that they lie in.
Found bonusNamed(const DataNode& bonuses, const std::string& owner, const std::string& name)
{
    for (const DataNode& recipe : bonuses.items()) {
        if (Found found = recipeNamed(recipe, owner, name); found.recipe)
            return found;
    }
    return {};
}

/// The recipe itself, or one that it leads to, however deep: a wheel's slice may lead to a board whose group leads on.
Found recipeNamed(const DataNode& recipe, const std::string& owner, const std::string& name)
{
    const std::string own = recipe["name"].asString(owner + "_" + recipe["type"].asString());
    if (own == name || isScatterPickOf(recipe, owner, name))
        return {&recipe, {}};
    if (Found inner = bonusNamed(recipe["bonuses"], own, name); inner.recipe)
        return inner;
    // A wheel's slice, a pick'em's group, or a feature such as a collection, may lead to one bonus of its own; a
    // lead by name is a bonus that is found where it is made.
    const auto within = [&](const DataNode& led) { return led.isObject() ? recipeNamed(led, own, name) : Found{}; };
    const auto sliceLeadingTo = [&](const DataNode& slice) {
        Found found = within(slice["bonus"]);
        if (found.recipe == &slice["bonus"])
            found.icon = slice["icon"].asString();
        return found;
    };
    for (const DataNode& slice : recipe["slices"].items()) {
        if (Found found = sliceLeadingTo(slice); found.recipe)
            return found;
    }
    for (const DataNode& round : recipe["rounds"].items()) {
        for (const DataNode& slice : round.items()) {
            if (Found found = sliceLeadingTo(slice); found.recipe)
                return found;
        }
    }
    for (const DataNode& group : recipe["groups"].items()) {
        if (Found found = within(group["leads_to"]); found.recipe)
            return found;
    }
    return within(recipe["bonus"]);
}

/// A feature may hold bonuses of its own, such as those that a multi-game's layers win.
Found recipeOf(const DataNode& record, const std::string& key, const std::string& name)
{
    const Found found = bonusNamed(record["bonuses"], key, name);
    return found.recipe ? found : bonusNamed(record["features"], key, name);
}

/// Each piece of the machine's scenes that is made with the parameter `param`, in the record or in a piece of the
/// machine's own that they extend, in order: `take` is given the piece's `with` and the value, read from the piece's
/// own `params` where it names one of them ("$colors"), and ends the walk by answering true.
bool eachNamed(const DataNode& node, const std::string& key, const char* param, const DataNode* params, int depth,
    const std::function<bool(const DataNode&, const std::string&)>& take)
{
    // Deep enough for any screen's tree; a piece that led back to itself would end here.
    if (depth > 64)
        return false;
    if (node.isString()) {
        const std::string name = node.asString();
        const Shared<const DataNode> piece =
            name.starts_with("machines/" + key + "/") && Resources::exists(name) ? Resources::data(name) : nullptr;
        return piece && eachNamed(*piece, key, param, &piece->get("params"), depth + 1, take);
    }
    if (node.isObject() && node["with"].has(param)) {
        std::string value = node["with"][param].asString();
        if (value.starts_with("$") && params)
            value = (*params)[value.substr(1)].asString();
        if (take(node["with"], value))
            return true;
    }
    for (const DataNode& item : node.items()) {
        if (eachNamed(item, key, param, params, depth + 1, take))
            return true;
    }
    for (const auto& [name, value] : node.members()) {
        if (eachNamed(value, key, param, params, depth + 1, take))
            return true;
    }
    return false;
}

/// The first value of `param` that the machine's scenes give a piece and that `accepts` takes; empty where none is.
std::string namedIn(const DataNode& scenes, const std::string& key, const char* param,
    const std::function<bool(const std::string&)>& accepts)
{
    std::string found;
    eachNamed(scenes, key, param, nullptr, 0, [&](const DataNode&, const std::string& value) {
        if (accepts(value))
            found = value;
        return !found.empty();
    });
    return found;
}

bool isColors(const std::string& colors)
{
    return colors.starts_with("#");
}

/// The colours that the machine's own wheel screen gives its slices, as "#rrggbb#rrggbb...". Empty where they name
/// none, and the page paints the wheel in the machine's palette.
std::string wheelColorsIn(const DataNode& scenes, const std::string& key)
{
    return namedIn(scenes, key, "colors", isColors);
}

/// The colours that the machine's scenes give the wheel of round `round` of its bonus number `bonus`, a face whose
/// `slices` are that round's ("$machine.bonuses[0].rounds[1]"); empty where no face names them.
std::string roundColorsIn(const DataNode& scenes, const std::string& key, int bonus, int round)
{
    const std::string slices = formatText("$machine.bonuses[{0}].rounds[{1}]", bonus, round);
    std::string found;
    eachNamed(scenes, key, "colors", nullptr, 0, [&](const DataNode& with, const std::string& colors) {
        if (isColors(colors) && with["slices"].asString() == slices)
            found = colors;
        return !found.empty();
    });
    return found;
}

/// The face that the machine's board gives a pick of credits, or the kit's coin.
std::string coinFaceIn(const DataNode& scenes, const std::string& key)
{
    const std::string face =
        namedIn(scenes["challenge"], key, "coin", [](const std::string& coin) { return !coin.empty(); });
    return face.empty() ? std::string(COIN_FACE) : face;
}

/// A bonus that the server deals as a wheel may be played as a pick of its own (rows to pick from, stalls, bells): its
/// page shows what the player meets.
std::string shownTypeOf(const DataNode& recipe)
{
    return recipe["played_as"].asString(recipe["type"].asString());
}

bool isBoard(const std::string& type)
{
    return type == "pickem" || type == "pick_rounds" || type == "crossword" || type == "pick"
        || type == "threshold_ladder";
}

/// The slices of a wheel's first spin: of its first round, or its first table, where it has them.
const DataNode& firstSlicesOf(const DataNode& recipe)
{
    return recipe.has("rounds") ? recipe["rounds"][0]
        : recipe.has("tables")  ? recipe["tables"][0]["slices"]
                                : recipe["slices"];
}

/// How many picks a board deals, and in how many columns: a pick'em's `items`, or the first round's of a board of
/// rounds, and a wheel played as a pick one pick for each slice of its first spin unless its screen deals another
/// count (`items`), in the columns that the recipe gives as its screen lays them. A crossword deals the letter tiles
/// that its recipe gives its screen, and two rows of three where it gives none. A ladder of rounds deals the cards that
/// each of its rounds shows.
struct Deal {
    int items = 6;
    int columns = 3;
    /// Picks turned up beside the first, one for each further picture of the recipe's `icon`.
    int turned = 0;
};

/// What a board's recipe turns up: its `icon`, or each of the pictures that it lists, the first in the middle of the
/// last row and the others at the board's end.
List<std::string> iconsOf(const DataNode& recipe)
{
    const DataNode& named = recipe["icon"];
    List<std::string> icons;
    if (named.isString())
        icons.push_back(named.asString());
    for (const DataNode& icon : named.items())
        icons.push_back(icon.asString());
    return icons;
}

Deal dealOf(const DataNode& recipe)
{
    const std::string type = shownTypeOf(recipe);
    const DataNode& first = recipe["rounds"][0];
    int items = 0;
    int columns = 0;
    if (type == "pickem") {
        items = recipe["items"].asInt(15);
        columns = recipe["columns"].asInt(0);
    } else if (type == "pick_rounds") {
        items = first["items"].asInt(12);
        columns = first["columns"].asInt(0);
    } else if (type == "pick") {
        items = recipe["items"].asInt(firstSlicesOf(recipe).items().count());
        columns = recipe["columns"].asInt(0);
    } else if (type == "crossword") {
        items = recipe["items"].asInt(0);
        columns = recipe["columns"].asInt(0);
    } else if (type == "threshold_ladder") {
        // A ladder deals its cards afresh each round, as many as it shows.
        items = recipe["cards_shown"].asInt(9);
        columns = recipe["columns"].asInt(0);
    }
    if (items <= 0)
        return {};
    if (columns <= 0) {
        // About square: of the square root and one more, the count of columns that leaves the last row the fewest
        // gaps, the smaller where they tie.
        const int root = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(items))));
        const auto gaps = [items](int count) { return (count - items % count) % count; };
        columns = gaps(root + 1) < gaps(root) ? root + 1 : root;
    }
    const int turned = std::clamp(iconsOf(recipe).count() - 1, 0, items - 1);
    return {items, std::min(columns, items), turned};
}

/// The board laid out on the picture: rows about the middle, a short last row centred, and the pick turned up in the
/// middle of the last row.
/// On a picture `aspect` times wider than tall: a pick is at most a third of a square picture's side, and a row at
/// most 0.38 of it high, so that a small board does not fill it.
BonusPicture::Board boardLaidOut(const Deal& deal, float aspect)
{
    const int rows = (deal.items + deal.columns - 1) / deal.columns;
    const float widest = std::min(0.32f, 0.96f / static_cast<float>(deal.columns));
    const float down = std::min(0.38f * aspect, 0.88f / static_cast<float>(rows));
    const float side = std::min(widest * 0.9375f, down * 0.79f / aspect);
    // On a wide picture whose rows bound the picks' size, the columns close up about them, a quarter of a pick apart,
    // so that the board stands together and not strewn across the width.
    const float across = aspect > 1 ? std::min(widest, side * 1.25f) : widest;
    BonusPicture::Board board;
    board.aspect = aspect;
    for (int row = 0; row < rows; ++row) {
        const int inRow = row == rows - 1 ? deal.items - row * deal.columns : deal.columns;
        for (int column = 0; column < inRow; ++column) {
            const BonusPicture::Place place{0.5f + (static_cast<float>(column) - (inRow - 1) / 2.0f) * across,
                0.51f + (static_cast<float>(row) - (rows - 1) / 2.0f) * down, side};
            if (row == rows - 1 && column == inRow / 2)
                board.shown = place;
            else
                board.hidden.push_back(place);
        }
    }
    for (int turned = 0; turned < deal.turned; ++turned) {
        board.turned.insert(board.turned.begin(), board.hidden.back());
        board.hidden.pop_back();
    }
    return board;
}

BonusPicture::Board boardLaidOut(const Deal& deal)
{
    BonusPicture::Board square = boardLaidOut(deal, 1);
    const float covered = static_cast<float>(deal.items) * square.shown.side * square.shown.side;
    return covered < LEAST_COVERED
        ? boardLaidOut(deal, static_cast<float>(WIDE_SIZE.width) / static_cast<float>(WIDE_SIZE.height))
        : square;
}

/// A board's picture is as wide as its board is laid out; every other picture is square.
PixelSize pictureSizeOf(const DataNode& recipe)
{
    return isBoard(shownTypeOf(recipe)) && boardLaidOut(dealOf(recipe)).aspect > 1 ? WIDE_SIZE : SIZE;
}

/// What each hidden pick shows: the cover that the recipe (or its first round) names, or of the covers that it names
/// one after another, as a screen deals its cars or its doors, the one at the pick's place, counted row by row with
/// the turned-up pick among them. Empty where it names none.
List<std::string> coversOn(const DataNode& recipe, const BonusPicture::Board& board)
{
    const DataNode& named = recipe.has("cover") ? recipe["cover"] : recipe["rounds"][0]["cover"];
    List<std::string> covers;
    if (named.isString())
        covers.push_back(named.asString());
    for (const DataNode& cover : named.items())
        covers.push_back(cover.asString());
    List<std::string> each;
    if (covers.empty())
        return each;
    const BonusPicture::Place& shown = board.shown;
    for (const BonusPicture::Place& place : board.hidden) {
        const bool isBeforeShown =
            place.y < shown.y - 1e-4f || (std::abs(place.y - shown.y) < 1e-4f && place.x < shown.x);
        each.push_back(covers[(each.count() + (isBeforeShown ? 0 : 1)) % covers.count()]);
    }
    return each;
}

/// The symbols that free spins' reels stack, by the height of their tallest stack: the recipe's `stacks`, or, for
/// whole strips that the recipe writes out (`exact`), each symbol that stands three or more cells high on one of them,
/// as Dragon Egg Hoard's runes and heroes do, each on the spins that hatch it.
DataNode stacksOf(const DataNode& strips)
{
    if (strips.has("stacks") || !strips["exact"].isArray())
        return strips["stacks"];
    DataNode stacks = DataNode::object();
    for (const DataNode& strip : strips["exact"].items()) {
        int run = 0;
        for (int index = 0; index < strip.size(); ++index) {
            const std::string symbol = strip[index].asString();
            run = index > 0 && strip[index - 1].asString() == symbol ? run + 1 : 1;
            if (run >= 3 && run > stacks[symbol].asInt())
                stacks[symbol] = DataNode(run);
        }
    }
    return stacks;
}

/// What a free spins' page stacks: its own stacks, or, where the machine deals free spins in variants of one title,
/// each stacking the reels with a major of its own, the stacks of them all in the record's order, since the variants
/// share one page. A potion or a wagon picked before the spins tells which variant comes, and the page names them all.
DataNode stacksShown(const DataNode& record, const DataNode& recipe)
{
    const std::string title = recipe["title"].asString();
    for (const char* list : {"bonuses", "features"}) {
        const DataNode& siblings = record[list];
        if (title.empty()
            || std::ranges::none_of(siblings.items(), [&](const DataNode& item) { return &item == &recipe; }))
            continue;
        DataNode stacks = DataNode::object();
        for (const DataNode& sibling : siblings.items()) {
            if (sibling["type"].asString() != recipe["type"].asString() || sibling["title"].asString() != title)
                continue;
            const DataNode own = stacksOf(sibling["strips"]);
            for (const auto& [name, height] : own.members()) {
                if (!stacks.has(name))
                    stacks[name] = height;
            }
        }
        return stacks;
    }
    return stacksOf(recipe["strips"]);
}

/// Where a free spins' page stands a major beside the spins' symbol: one a side in the middle of the side's lower
/// part, or several in a column down it, smaller.
BonusPicture::Place spinsMajorAt(int row, int inColumn, bool isLeft)
{
    const float side = inColumn == 1 ? 0.32f : std::min(0.26f, 0.62f / static_cast<float>(inColumn));
    const float x = inColumn == 1 ? 0.17f : 0.15f;
    const float y = 0.64f + (static_cast<float>(row) - static_cast<float>(inColumn - 1) / 2) * (side + 0.06f);
    return {isLeft ? x : 1 - x, y, side};
}

/// How wide each of two wheels that spin side by side stands on their page.
constexpr float TWIN_WHEELS = 0.45f;

/// Where a free spins' page stands a major under the spins' symbol, clear of its painting's rim.
constexpr BonusPicture::Place BELOW_SPINS{0.5f, 0.845f, 0.26f};

class BonusPainter {
public:
    BonusPainter(const DataNode& record, const std::string& key, PixelSize size = SIZE)
        : record(record)
        , key(key)
        , theme(SymbolFrame::themed(record["theme"], key))
        , wheelColors(wheelColorsIn(record["scenes"], key))
        , coinFace(coinFaceIn(record["scenes"], key))
        , size(size)
        , canvas(size.width, size.height)
    {
    }

    Image paint(const Found& found)
    {
        const DataNode& recipe = *found.recipe;
        const std::string type = shownTypeOf(recipe);
        // A mega wheel is picked for before its one spin, but what the page shows of it is its wheel.
        if (type == "wheel" || type == "mega_wheel")
            paintWheel(recipe);
        else if (isBoard(type)) {
            // A board of rounds shows its first round's.
            const DataNode& first = recipe["rounds"][0];
            const BonusPicture::Board board = boardLaidOut(dealOf(recipe));
            List<std::string> icons = iconsOf(recipe);
            if (icons.empty())
                icons.push_back(found.icon.empty() ? first["special"].asString() : found.icon);
            paintBoard(icons, coversOn(recipe, board), board);
        } else if (type == "credits")
            paintPrize(recipe["icon"].asString(COIN_PRIZE));
        else if (type == "scatter")
            paintScatterPick(recipe);
        else
            paintSpins(recipe["symbol"].asString("BN"), stacksShown(record, recipe), recipe["icon"].asString());
        return canvas;
    }

    /// The textures painted so far, in order.
    const List<std::string>& painted() const { return pieces; }
    /// Of those, the pictures that a board's turned-up picks show.
    const List<std::string>& turnedUp() const { return faces; }

private:
    std::string color(const char* name) const { return theme["palette"][name].asString("#f2b632"); }
    std::string symbol(const char* name, const char* fallback) const
    {
        return theme["symbols"][name].asString(fallback);
    }

    /// One of the machine's symbols, as the reels show it: the painting of the machine's own drawing where its theme
    /// draws the symbol, a quarter wider for the painting's rim, and its emoji otherwise, as the reels show it. A name
    /// that the theme has no symbol of shows the drawing `fallback`.
    void putSymbol(const std::string& name, const char* fallback, float x, float y, float side)
    {
        if (!theme["symbols"][name].isString() || theme["symbol_drawings"][name].asString().empty()) {
            put(symbol(name.c_str(), fallback), x, y, side);
            return;
        }
        const float wider = side * SymbolArt::MARGIN;
        const int pixels = roundToInt(wider * size.width);
        put(pixels > SymbolArt::SIDE ? SymbolArt::textureOf(theme, name, static_cast<float>(pixels))
                                     : SymbolArt::paintingToShrink(SymbolArt::textureOf(theme, name), pixels),
            x, y, wider);
    }

    /// The middle and the side are in fractions of the picture.
    bool put(const std::string& texture, float x, float y, float side)
    {
        pieces.push_back(texture);
        const int pixels = roundToInt(side * size.width);
        const Shared<Texture> picture = Texture::tryFind(texture);
        if (picture)
            canvas.draw(picture->image().resized({pixels, pixels}), roundToInt(x * size.width) - pixels / 2,
                roundToInt(y * size.height) - pixels / 2);
        return picture != nullptr;
    }

    void paintWheel(const DataNode& recipe)
    {
        // Two wheels that spin side by side stand side by side, each in the colours that its screen gives it.
        if (recipe.has("parameters") && recipe["rounds"].items().count() == 2) {
            const int bonus = bonusIndexOf(recipe);
            for (int round = 0; round < 2; ++round) {
                const std::string own = bonus < 0 ? std::string() : roundColorsIn(record["scenes"], key, bonus, round);
                paintWheelFace(
                    recipe["rounds"][round].items().count(), 0, own, round == 0 ? 0.265f : 0.735f, TWIN_WHEELS);
            }
            return;
        }
        paintWheelFace(firstSlicesOf(recipe).items().count(), recipe["wide_every"].asInt(0), {}, 0.5f, 0.88f);
    }

    /// The same face as the machine's own wheel, `side` wide about (`x`, 0.54): as many slices as its spin has, the
    /// wide ones as wide, in the colours that its screen gives them, so that a wide slice wears the colour it has in
    /// play, with its pointer above it.
    void paintWheelFace(int count, int wideEvery, const std::string& own, float x, float side)
    {
        const int slices = std::max(2, count);
        const std::string colors = !own.empty() ? own
            : wheelColors.empty()               ? color("accent") + color("background")
                                                : wheelColors;
        const float scale = side / 0.88f;
        put(formatText("wheel/{0}/{1}{2}", slices, wideEvery, colors), x, 0.54f, side);
        put("art/disc" + color("background"), x, 0.54f, 0.26f * scale);
        putSymbol("BN", MISSING_BONUS, x, 0.54f, 0.16f * scale);
        // The pointer is taller than wide, so it is laid in a square of its height; its point stands as far into the
        // face as on a wheel that fills the picture.
        const PixelSize pointerSize{roundToInt(86 * scale), roundToInt(118 * scale)};
        const int top =
            roundToInt((0.54f - side / 2) * size.height) - roundToInt((0.54f - 0.44f) * size.height * scale);
        if (const Shared<Texture> pointer = Texture::tryFind("art/wheel_pointer" + color("frame")))
            canvas.draw(pointer->image().resized(pointerSize), roundToInt(x * size.width) - pointerSize.width / 2,
                std::max(0, top));
    }

    /// The place of a bonus among the record's own, or -1 for one that lies within another.
    int bonusIndexOf(const DataNode& recipe) const
    {
        int index = 0;
        for (const DataNode& item : record["bonuses"].items()) {
            if (&item == &recipe)
                return index;
            ++index;
        }
        return -1;
    }

    /// The symbol that wins the spins stands in the middle, between two majors: those that the spins' reels stack,
    /// where they stack some, so that each of a machine's free spins of stacked reels shows its own. Spins that the
    /// record gives a picture of their own show it in the middle instead, so that spins reached through a choice do
    /// not wear the picture of the choice, whose symbol is theirs too.
    void paintSpins(const std::string& trigger, const DataNode& stacks, const std::string& icon)
    {
        List<std::string> beside;
        for (const auto& [name, height] : stacks.members()) {
            if (theme["symbols"].has(name))
                beside.push_back(name);
        }
        if (beside.empty())
            beside = {"M2", "M3"};
        else if (beside.count() == 1)
            beside.push_back(beside[0]);
        // Two majors stand one a side; more, as the variants of a page bring, stand in a column a side, the first
        // half on the left. An odd count stands its last under the spins' symbol, so that the sides stay even.
        const bool isOneBelow = beside.count() > 2 && beside.count() % 2 == 1;
        const int besideCount = beside.count() - (isOneBelow ? 1 : 0);
        const int leftCount = besideCount / 2;
        // The burst goes first, so that its points pass behind the majors' frames, which stand into it in columns.
        put("art/burst" + color("accent"), 0.5f, 0.46f, 0.6f);
        if (!putPicture(icon, 0.5f, 0.46f, 0.36f))
            putSymbol(theme["symbols"].has(trigger) ? trigger : "BN", MISSING_BONUS, 0.5f, 0.46f, 0.36f);
        const std::string frame = SymbolFrame::textureOf(theme, true);
        for (int index = 0; index < beside.count(); ++index) {
            const bool isLeft = index < leftCount;
            const int column = isLeft ? leftCount : besideCount - leftCount;
            const int row = isLeft ? index : index - leftCount;
            const BonusPicture::Place place = index == besideCount ? BELOW_SPINS : spinsMajorAt(row, column, isLeft);
            put(frame, place.x, place.y, place.side);
            putSymbol(beside[index], MISSING_MAJOR, place.x, place.y, place.side * 21 / 32);
        }
    }

    /// A picture that the record names, by its sprite's name or as a texture: the emoji of one of the machine's drawn
    /// symbols shows as the reels paint that symbol, and any other emoji or drawing as it is.
    bool putPicture(const std::string& picture, float x, float y, float side)
    {
        if (picture.empty())
            return false;
        const std::string image = Atlas::imageNamed(picture).image;
        for (const auto& [name, emoji] : theme["symbols"].members()) {
            if (emoji.asString() == image && !theme["symbol_drawings"][name].asString().empty()) {
                putSymbol(name, image.c_str(), x, y, side);
                return true;
            }
        }
        return put(image, x, y, side);
    }

    /// The board shows one pick turned up among the hidden ones: what the pick holds where its recipe names it (or the
    /// wheel's slice that leads to it does), and otherwise the coin that its board turns up for credits; the hidden
    /// ones show the pick's covers where the recipe names them, and the kit's gift box otherwise. A recipe that names
    /// more than one pick's contents turns up the others at the board's end, as a board's last find that ends it. A
    /// cover or a prize fills two thirds of its pick.
    void paintBoard(const List<std::string>& found, const List<std::string>& covers, const BonusPicture::Board& board)
    {
        const std::string hidden = SymbolFrame::textureOf(theme, false);
        for (int index = 0; index < board.hidden.count(); ++index) {
            const BonusPicture::Place& place = board.hidden[index];
            put(hidden, place.x, place.y, place.side);
            if (index >= covers.count() || !putPicture(covers[index], place.x, place.y, place.side * 2 / 3))
                put(std::string(HIDDEN_PICK), place.x, place.y, place.side * 2 / 3);
        }
        const BonusPicture::Place& shown = board.shown;
        put(SymbolFrame::textureOf(theme, true), shown.x, shown.y, shown.side);
        if (!putPicture(found[0], shown.x, shown.y, shown.side * 2 / 3))
            putPicture(coinFace, shown.x, shown.y, shown.side * 2 / 3);
        faces.push_back(pieces.back());
        for (int index = 0; index < board.turned.count(); ++index) {
            const BonusPicture::Place& place = board.turned[index];
            put(SymbolFrame::textureOf(theme, true), place.x, place.y, place.side);
            if (putPicture(found[index + 1], place.x, place.y, place.side * 2 / 3))
                faces.push_back(pieces.back());
        }
    }

    /// Three pick objects under the scatter symbol, the middle one showing the best prize, as the machine draws it
    /// where the prize is one of its symbols.
    void paintScatterPick(const DataNode& recipe)
    {
        const std::string hidden = SymbolFrame::textureOf(theme, false);
        const std::string shown = SymbolFrame::textureOf(theme, true);
        const std::string best = recipe["prizes"][0]["icon"].asString(COIN_PRIZE);
        put("art/burst" + color("accent"), 0.5f, 0.56f, 0.62f);
        for (int column = 0; column < 3; ++column) {
            const float x = 0.18f + column * 0.32f;
            const bool isShown = column == 1;
            put(isShown ? shown : hidden, x, 0.56f, 0.3f);
            if (isShown)
                putPicture(best, x, 0.56f, 0.2f);
            else
                putSymbol("SC", MISSING_SCATTER, x, 0.56f, 0.16f);
        }
    }

    /// The machine's own prize between two coins, or the house's bag of money where the recipe names none.
    void paintPrize(const std::string& prize)
    {
        put("art/burst" + color("accent"), 0.5f, 0.5f, 0.8f);
        put("art/coin", 0.3f, 0.7f, 0.26f);
        put("art/coin", 0.7f, 0.7f, 0.26f);
        put(prize, 0.5f, 0.48f, 0.46f);
    }

    const DataNode& record;
    std::string key;
    DataNode theme;
    std::string wheelColors;
    std::string coinFace;
    PixelSize size;
    Image canvas;
    List<std::string> pieces;
    List<std::string> faces;
};

Shared<Texture> bonusPicture(const std::string& name)
{
    const List<std::string> steps = split(name, '/');
    if (steps.count() != 5 || steps[0] != "Games" || steps[3] != "Images" || !steps[4].ends_with(SUFFIX))
        return nullptr;
    const std::string key = steps[2];
    const std::string bonus = steps[4].substr(0, steps[4].size() - SUFFIX.size());
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const Found found = record ? recipeOf(*record, key, bonus) : Found{};
    if (!found.recipe)
        return nullptr;
    const PixelSize size = pictureSizeOf(*found.recipe);
    return Texture::painted(size,
        [record, key, bonus, size] { return BonusPainter(*record, key, size).paint(recipeOf(*record, key, bonus)); });
}

} // namespace

REGISTER_TEXTURE_SOURCE(bonusPicture);

List<std::string> BonusPicture::piecesOf(const std::string& key, const std::string& bonus)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const Found found = record ? recipeOf(*record, key, bonus) : Found{};
    if (!found.recipe)
        return {};
    BonusPainter painter(*record, key, pictureSizeOf(*found.recipe));
    painter.paint(found);
    return painter.painted();
}

List<std::string> BonusPicture::coversOf(const std::string& key, const std::string& bonus)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const Found found = record ? recipeOf(*record, key, bonus) : Found{};
    if (!found.recipe || !isBoard(shownTypeOf(*found.recipe)))
        return {};
    const Board board = boardLaidOut(dealOf(*found.recipe));
    List<std::string> covers = coversOn(*found.recipe, board);
    if (covers.empty())
        covers = List<std::string>(board.hidden.count(), std::string(HIDDEN_PICK));
    return covers;
}

List<std::string> BonusPicture::facesOf(const std::string& key, const std::string& bonus)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const Found found = record ? recipeOf(*record, key, bonus) : Found{};
    if (!found.recipe || !isBoard(shownTypeOf(*found.recipe)))
        return {};
    BonusPainter painter(*record, key, pictureSizeOf(*found.recipe));
    painter.paint(found);
    return painter.turnedUp();
}

BonusPicture::Board BonusPicture::boardOf(const std::string& key, const std::string& bonus)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const Found found = record ? recipeOf(*record, key, bonus) : Found{};
    if (!found.recipe || !isBoard(shownTypeOf(*found.recipe)))
        return {};
    return boardLaidOut(dealOf(*found.recipe));
}

} // namespace casino
