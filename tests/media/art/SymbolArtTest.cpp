#include "media/art/SymbolArt.h"

#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/text/Emoji.h"
#include "tests/support/SceneTest.h"

#include <cmath>
#include <map>
#include <tuple>

namespace casino {
namespace {

using SymbolArtTest = SceneTest;

/// A painted symbol's name without its picture: the look that the machine gives it.
std::string lookOf(const std::string& texture)
{
    return texture.substr(0, texture.find('/', std::string("symbols/").size()));
}

/// The mean colour of the pixels that a picture covers, and how many they are.
std::pair<Color, int> meanOf(const Image& image)
{
    Color sum{0, 0, 0, 0};
    int covered = 0;
    for (const Pixel pixel : image.pixels()) {
        if (pixel.a > 200) {
            sum = sum + pixel.toColor();
            ++covered;
        }
    }
    return {covered ? sum * (1.0f / static_cast<float>(covered)) : sum, covered};
}

// A player who moves from one machine to the next meets other symbols: every machine's low symbols are painted in a
// treatment and tones that no other machine wears, each low symbol in a colour of its own, and its majors, wild and
// bonus in their own colours apart from the lows, where before every machine showed the same stock pictures.
TEST_F(SymbolArtTest, NoTwoMachinesSymbolsLookAlike)
{
    const List<std::string> styles = SymbolArt::styles();
    ASSERT_GE(styles.count(), 5);
    std::map<std::string, std::string> wornBy;
    std::map<std::string, int> machinesOf;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode theme = SymbolFrame::themed(Resources::data("machines/" + key + "/machine")->get("theme"), key);
        const std::string style = theme["symbol_style"].asString();
        ASSERT_TRUE(styles.contains(style)) << key << " has no treatment " << style;
        ++machinesOf[style];
        List<std::string> lows;
        std::string looks;
        for (const auto& [name, icon] : theme["symbols"].members()) {
            const std::string texture = SymbolArt::textureOf(theme, name);
            ASSERT_TRUE(texture.starts_with("symbols/")) << key << "'s " << name << " is drawn as " << texture;
            EXPECT_TRUE(Texture::tryFind(texture)) << key << " has no picture " << texture;
            const bool paintedLow = !texture.starts_with("symbols/raised#");
            EXPECT_TRUE(SymbolArt::isLow(name) || !paintedLow) << key << "'s " << name << " is painted as a low";
            // A low symbol's other looks, such as "F6-TW", share its picture.
            if (!paintedLow || lows.contains(texture))
                continue;
            // Lows that keep their pictures' own colours share their look and differ by those.
            const bool keepsOwn = lookOf(texture).find("-own#") != std::string::npos;
            for (const std::string& other : lows)
                EXPECT_TRUE(keepsOwn || lookOf(other) != lookOf(texture))
                    << key << "'s " << name << " has another's colour";
            lows.push_back(texture);
            looks += lookOf(texture) + " ";
        }
        EXPECT_GE(lows.count(), 4) << key;
        const auto [worn, isNew] = wornBy.emplace(looks, key);
        EXPECT_TRUE(isNew) << key << "'s symbols look as " << worn->second << "'s do: " << looks;
    }
    // The treatments are spread over the machines, not all of them one.
    for (const std::string& style : styles)
        EXPECT_GE(machinesOf[style], 15) << style;
}

TEST_F(SymbolArtTest, AThemeNamesItsTreatmentOrItsTitleAsksForOne)
{
    const DataNode candy = SymbolArt::themed(DataNode::parse(R"({"title": "Candy Kingdom",
        "palette": {"background": "#102030", "frame": "#ff4080"}, "symbols": {"M1": "🍭", "F5": "🍬", "F6": "🍫"}})"),
        "later01");
    EXPECT_EQ(candy["symbol_style"].asString(), "enamel");
    EXPECT_EQ(SymbolArt::textureOf(candy, "M1").substr(0, 15), "symbols/raised#");
    EXPECT_NE(lookOf(SymbolArt::textureOf(candy, "F5")), lookOf(SymbolArt::textureOf(candy, "F6")));

    DataNode named = candy;
    named.remove("symbol_art");
    named["symbol_style"] = "neon";
    EXPECT_TRUE(SymbolArt::textureOf(SymbolArt::themed(named, "later01"), "F5").starts_with("symbols/neon#"));
    EXPECT_EQ(SymbolArt::textureOf(DataNode::parse(R"({"symbols": {"F5": "🍬"}})"), "F5"), "🍬")
        << "An unthemed theme draws the picture itself.";
}

// Each treatment paints the picture in the tone that it is given, keeps the picture's drawing (more than one shade
// inside it) and differs from every other; a major keeps its own colours and casts a shadow on its tile.
TEST_F(SymbolArtTest, EachTreatmentPaintsThePictureInItsToneAndTheMajorsKeepTheirColours)
{
    const std::string picture = "🍀";
    const Image plain = Emoji::texture(picture, 128)->image();
    const auto [plainMean, plainCovered] = meanOf(plain);
    ASSERT_GT(plainCovered, 1000);
    List<Image> painted;
    for (const std::string& style : SymbolArt::styles()) {
        for (const std::string tone : {"#e02040", "#2060e0"}) {
            const Shared<Texture> texture = Texture::tryFind("symbols/" + style + tone + "#101018#f0d080/" + picture);
            ASSERT_TRUE(texture) << style;
            const Image image = texture->image();
            ASSERT_EQ(image.width(), static_cast<int>(128 * SymbolArt::MARGIN));
            const auto [mean, covered] = meanOf(image);
            EXPECT_GT(covered, plainCovered) << style << ": the outline widens the picture";
            const bool isRed = tone == std::string("#e02040");
            // The clover is green; painted, it takes the tone's hue.
            EXPECT_GT(isRed ? mean.r : mean.b, mean.g) << style << " in " << tone;
            int shades = 0;
            std::map<int, int> seen;
            for (const Pixel pixel : image.pixels()) {
                if (pixel.a > 200 && ++seen[(pixel.r + pixel.g + pixel.b) / 48] == 40)
                    ++shades;
            }
            EXPECT_GE(shades, 3) << style << " keeps the picture's drawing";
            painted.push_back(image);
        }
    }
    for (int a = 0; a < painted.count(); ++a) {
        for (int b = a + 1; b < painted.count(); ++b)
            EXPECT_FALSE(std::ranges::equal(painted[a].pixels(), painted[b].pixels())) << a << " and " << b;
    }

    const Image raised = Texture::find("symbols/raised#fff0c0/" + picture)->image();
    const int margin = (raised.width() - 128) / 2;
    int same = 0;
    int opaque = 0;
    int shadow = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const Pixel before = plain.at(x, y);
            const Pixel after = raised.at(x + margin, y + margin);
            if (before.a == 255) {
                ++opaque;
                same += std::abs(before.g - after.g) < 8 && std::abs(before.r - after.r) < 8 ? 1 : 0;
            }
        }
    }
    for (int y = 0; y < raised.height(); ++y) {
        for (int x = 0; x < raised.width(); ++x) {
            const bool inPicture = x >= margin && y >= margin && x < margin + 128 && y < margin + 128;
            const bool covered = inPicture && plain.at(x - margin, y - margin).a > 0;
            shadow += !covered && raised.at(x, y).a > 60 && raised.at(x, y).r < 40 ? 1 : 0;
        }
    }
    EXPECT_GT(same, opaque * 8 / 10) << "A major keeps its own colours";
    EXPECT_GT(shadow, 300) << "and stands off its tile";
}

// Fruit say by their colour which they are: a machine whose theme keeps its low symbols' own colours paints each in
// its treatment with the hues of its picture, the strawberry red under its green leaves, where one tone of the
// machine's each made an orange read as a plum.
TEST_F(SymbolArtTest, LowSymbolsThatKeepTheirOwnColoursArePaintedInTheirPicturesHues)
{
    DataNode orchard = DataNode::parse(R"({"title": "Orchard Days", "palette": {"background": "#14452f",
        "frame": "#b9772a"}, "symbols": {"M1": "🍯", "F5": "🍓", "F6": "🍊", "F7": "🍋"}})");
    const DataNode toned = SymbolArt::themed(orchard, "later01");
    orchard["symbol_tones"] = "own";
    const DataNode own = SymbolArt::themed(orchard, "later01");
    EXPECT_EQ(SymbolArt::textureOf(own, "M1"), SymbolArt::textureOf(toned, "M1")) << "A major is painted as before";
    const std::string strawberry = SymbolArt::textureOf(own, "F5");
    ASSERT_TRUE(strawberry.starts_with("symbols/" + own["symbol_style"].asString() + "-own#")) << strawberry;
    EXPECT_EQ(lookOf(SymbolArt::textureOf(own, "F6")), lookOf(strawberry));

    const auto huesOf = [](const std::string& texture) {
        const Image image = Texture::find(texture)->image();
        int red = 0;
        int green = 0;
        int yellow = 0;
        for (const Pixel p : image.pixels()) {
            if (p.a < 200)
                continue;
            red += p.r > p.g + 60 && p.r > p.b + 60 ? 1 : 0;
            green += p.g > p.r + 30 && p.g > p.b + 30 ? 1 : 0;
            yellow += p.r > p.b + 80 && p.g > p.b + 80 && std::abs(p.r - p.g) < 60 ? 1 : 0;
        }
        return std::tuple{red, green, yellow};
    };
    const auto [red, leaves, strawberryYellow] = huesOf(strawberry);
    EXPECT_GT(red, 3000) << "the strawberry is red";
    EXPECT_GT(leaves, 300) << "under green leaves";
    EXPECT_GT(std::get<2>(huesOf(SymbolArt::textureOf(own, "F7"))), 3000) << "and the lemon yellow";
    const auto [tonedRed, tonedLeaves, tonedYellow] = huesOf(SymbolArt::textureOf(toned, "F5"));
    EXPECT_LT(tonedRed + tonedLeaves, red / 4) << "where one tone painted the strawberry otherwise";

    for (const std::string& style : SymbolArt::styles())
        EXPECT_TRUE(Texture::tryFind("symbols/" + style + "-own#101018#f0d080/🍓")) << style;
    for (const char* name : {"symbols/enamel-own#101018/🍓", "symbols/raised-own#fff0c0#101018/🍓"})
        EXPECT_FALSE(Texture::tryFind(name)) << name;
}

// A machine may draw its symbols as pictures of its own: a drawn symbol is painted in the look that its emoji had,
// from the drawing, at every size, and is still named by its emoji, which the record's scenes and texts use.
TEST_F(SymbolArtTest, ADrawnSymbolIsPaintedFromItsDrawingInItsEmojisLook)
{
    const DataNode plain = DataNode::parse(R"({"title": "Savanna Splash", "palette": {"background": "#6b2f12",
        "frame": "#d9922e"}, "symbols": {"M1": "🐘", "M2": "🦁", "F5": "🦩", "F6": "🌴"}})");
    DataNode drawn = plain;
    drawn["symbol_drawings"] =
        DataNode::parse(R"({"M1": "art/ani04/symbols/elephant", "F5": "art/ani04/symbols/giraffe", "F7": "art/x"})");
    const DataNode before = SymbolArt::themed(plain, "later01");
    const DataNode after = SymbolArt::themed(drawn, "later01");
    for (const auto& [name, picture] :
        {std::pair{"M1", "art/ani04/symbols/elephant"}, {"F5", "art/ani04/symbols/giraffe"}}) {
        const std::string painting = SymbolArt::textureOf(after, name);
        EXPECT_EQ(lookOf(painting), lookOf(SymbolArt::textureOf(before, name))) << name;
        EXPECT_EQ(painting, lookOf(painting) + "/" + picture) << name;
        EXPECT_EQ(after["symbol_art"][after["symbols"][name].asString()].asString(), painting) << name;
    }
    EXPECT_EQ(SymbolArt::textureOf(after, "M2"), SymbolArt::textureOf(before, "M2"))
        << "An undrawn symbol keeps its emoji";
    EXPECT_TRUE(after["symbols"] == plain["symbols"]) << "its symbols are still named by their emoji";

    const std::string elephant = SymbolArt::textureOf(after, "M1");
    const Image reels = Texture::find(elephant)->image();
    const Image emoji = Texture::find(SymbolArt::textureOf(before, "M1"))->image();
    ASSERT_EQ(reels.width(), SymbolArt::SIDE);
    const auto [mean, covered] = meanOf(reels);
    EXPECT_GT(covered, reels.width() * reels.height() / 3) << "the drawing, not a placeholder";
    EXPECT_FALSE(std::ranges::equal(reels.pixels(), emoji.pixels()));
    EXPECT_EQ(Texture::find(SymbolArt::textureOf(after, "M1", 380))->image().width(), 384);
}

// Every drawing that a record gives one of its symbols is a square picture of the kit, so that it is painted
// undistorted, rather than a placeholder in the player's reels.
TEST_F(SymbolArtTest, EveryRecordsDrawingsAreSquarePicturesOfItsOwnSymbols)
{
    int drawings = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode theme = Resources::data("machines/" + key + "/machine")->get("theme");
        for (const auto& [name, drawing] : theme["symbol_drawings"].members()) {
            EXPECT_TRUE(theme["symbols"].has(name)) << key << " draws " << name << ", which is none of its symbols";
            const Shared<Texture> picture = Texture::tryFind(drawing.asString());
            ASSERT_TRUE(picture) << key << "'s " << name << ": there is no picture " << drawing.asString();
            EXPECT_TRUE(picture->isScalable()) << key << "'s " << name << " is drawn, as an SVG";
            EXPECT_EQ(picture->size().width, picture->size().height) << key << "'s " << name;
            ++drawings;
        }
    }
    EXPECT_GE(drawings, 6);
}

TEST_F(SymbolArtTest, ANameOfNoLookFindsNoPicture)
{
    for (const char* name : {"symbols/plaid#e02040#101018/🍀", "symbols/metal#e02040#101018/🍀",
             "symbols/metal#e02040#101018#f0d080/", "symbols/metal", "symbols/raised/🍀",
             // A larger painting names a whole step above the reels' side, within the largest, and a smaller one a
             // finer step below it, no smaller than its outline allows.
             "symbols/raised#fff0c0/🍀@200", "symbols/raised#fff0c0/🍀@160", "symbols/raised#fff0c0/🍀@544",
             "symbols/raised#fff0c0/🍀@100", "symbols/raised#fff0c0/🍀@16"})
        EXPECT_FALSE(Texture::tryFind(name)) << name;
}

/// A painting of another size against the reels' own painting of the picture, the larger of the two shrunk to the
/// other's size.
void expectTheReelsLook(const std::string& look, const Image& painting)
{
    const Image own = Texture::find("symbols/" + look + "/🍀")->image();
    const bool isLarger = painting.width() > own.width();
    const Image reels = isLarger ? own : own.resized(painting.size());
    const Image shrunk = isLarger ? painting.resized(own.size()) : painting;
    double difference = 0;
    double detail = 0;
    for (int y = 0; y < reels.height(); ++y) {
        for (int x = 0; x < reels.width(); ++x) {
            const Pixel a = reels.at(x, y);
            const Pixel b = shrunk.at(x, y);
            // Colours weighed by their cover, so that the colour of a clear pixel counts for nothing.
            const auto premultiplied = [](const Pixel& p, int channel) { return channel * p.a / 255.0; };
            difference += std::abs(a.a - b.a) + std::abs(premultiplied(a, a.r) - premultiplied(b, b.r))
                + std::abs(premultiplied(a, a.g) - premultiplied(b, b.g))
                + std::abs(premultiplied(a, a.b) - premultiplied(b, b.b));
            detail += a.a;
        }
    }
    // On average a few levels of 255 a channel apart, where another look or picture stands far off.
    EXPECT_LT(difference / (reels.width() * reels.height() * 4), 8) << look << " at " << painting.width();
    EXPECT_GT(detail, 0) << look;
}

// A symbol drawn larger than the reels draw it is painted at the size it is drawn: the same painting, shrunk to the
// reels' size, as the reels' own, with its outline and shadow as wide for its size, only sharper.
TEST_F(SymbolArtTest, ASymbolDrawnLargerIsPaintedAtItsSizeInTheSameLook)
{
    const DataNode theme = SymbolFrame::themed(Resources::data("machines/bazaar01/machine")->get("theme"), "bazaar01");
    EXPECT_EQ(SymbolArt::textureOf(theme, "M2", 150), SymbolArt::textureOf(theme, "M2"));
    for (const auto& [drawn, side] :
        {std::pair{161.0f, 192}, {351.6f, 352}, {384.0f, 416}, {470.0f, 480}, {481.0f, 512}, {900.0f, 512}}) {
        const std::string sized = SymbolArt::textureOf(theme, "M2", drawn);
        EXPECT_EQ(sized, SymbolArt::textureOf(theme, "M2") + "@" + std::to_string(side)) << drawn;
        EXPECT_EQ(SymbolArt::sideOf(sized), side);
    }
    EXPECT_EQ(SymbolArt::sideOf(SymbolArt::textureOf(theme, "M2")), SymbolArt::SIDE);
    EXPECT_EQ(SymbolArt::sideOf("art/coin"), 0);

    for (const std::string look : {"raised#fff0c0", "metal#e02040#101018#f0d080", "neon#2060e0#101018#f0d080"}) {
        const Image large = Texture::find("symbols/" + look + "/🍀@384")->image();
        ASSERT_EQ(large.width(), 384) << look;
        expectTheReelsLook(look, large);
    }
}

// A poster that shows a symbol far smaller than the reels do has it painted at about twice the size it shows, in the
// same look, where painting it at the reels' size only to shrink it took most of the poster's time: shrunk to the size
// it shows, it is the reels' painting shrunk.
TEST_F(SymbolArtTest, ASymbolShownSmallerIsPaintedAtTwiceItsSizeInTheSameLook)
{
    const std::string painting = "symbols/raised#fff0c0/🍀";
    for (const auto& [shown, side] :
        {std::pair{50, 112}, {10, 32}, {56, 112}, {57, 128}, {72, 144}, {73, 160}, {200, 160}}) {
        const std::string smaller = SymbolArt::paintingToShrink(painting, shown);
        EXPECT_EQ(SymbolArt::sideOf(smaller), side) << shown;
        EXPECT_EQ(smaller == painting, side == SymbolArt::SIDE) << shown;
    }
    EXPECT_EQ(SymbolArt::paintingToShrink("art/coin", 40), "art/coin");
    EXPECT_EQ(SymbolArt::paintingToShrink(painting + "@384", 40), painting + "@384");

    for (const std::string look : {"raised#fff0c0", "metal#e02040#101018#f0d080", "neon#2060e0#101018#f0d080"}) {
        const Image painted = Texture::find(SymbolArt::paintingToShrink("symbols/" + look + "/🍀", 54))->image();
        ASSERT_EQ(painted.width(), 112) << look;
        expectTheReelsLook(look, painted.resized({54, 54}));
    }
}

} // namespace
} // namespace casino
