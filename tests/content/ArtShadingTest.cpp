#include "platform/base/Files.h"
#include "platform/render/Image.h"
#include "platform/storage/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace casino {
namespace {

using platform::Image;
using platform::Pixel;

/// A square of 48 units on a 64-unit page, off the page's corner, filled by `gradient` (whose id is "g").
std::string squareFilledBy(const std::string& gradient)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><defs>)" + gradient
        + R"svg(</defs><rect x="8" y="8" width="48" height="48" fill="url(#g)"/></svg>)svg";
}

const std::string redToBlue = R"(<stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/>)";

int distance(Pixel a, Pixel b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The rasteriser reads a gradient's coordinates in the shape's own box only when they are given in per cent (or when
// the gradient is laid out in the picture's units); bare fractions it takes as units of the picture, so the ramp
// shrinks to the page's first unit and the whole shape shows one of its end colours. This is why the art writes
// "35%" where "0.35" would mean the same to other readers.
TEST(ArtShadingTest, OnlyGradientsInPerCentOrInThePicturesUnitsAreShaded)
{
    struct Case {
        const char* what;
        std::string gradient;
        bool shaded;
        int startX = 32, startY = 10, endX = 32, endY = 53; // where the ramp starts and where it ends
    };
    const Case cases[] = {
        {"linear, in per cent",
            R"(<linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">)" + redToBlue + "</linearGradient>", true},
        {"linear, in the picture's units",
            R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="8" x2="0" y2="56">)" + redToBlue
                + "</linearGradient>",
            true},
        {"linear, by default (left to right)", R"(<linearGradient id="g">)" + redToBlue + "</linearGradient>", true, 10,
            32, 53, 32},
        {"linear, in bare fractions",
            R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)" + redToBlue + "</linearGradient>", false},
        {"radial, in per cent",
            R"(<radialGradient id="g" cx="50%" cy="50%" r="50%">)" + redToBlue + "</radialGradient>", true, 32, 32, 10,
            10},
        {"radial, in bare fractions",
            R"(<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">)" + redToBlue + "</radialGradient>", false, 32, 32, 10,
            10},
    };
    for (const Case& c : cases) {
        const std::optional<Image> picture = Image::fromSvg(squareFilledBy(c.gradient));
        ASSERT_TRUE(picture) << c.what;
        const Pixel start = picture->at(c.startX, c.startY);
        const Pixel end = picture->at(c.endX, c.endY);
        EXPECT_EQ(distance(start, end) > 200, c.shaded)
            << c.what << ": from " << int(start.r) << "," << int(start.g) << "," << int(start.b) << " to " << int(end.r)
            << "," << int(end.g) << "," << int(end.b);
    }
}

/// The coordinates of each gradient in `svg` that are laid out in the shape's box but written as bare numbers.
std::vector<std::string> bareCoordinates(const std::string& svg)
{
    static const std::regex gradient(R"(<(linear|radial)Gradient\b([^>]*)>)");
    static const std::regex userSpace(R"(gradientUnits\s*=\s*["']\s*userSpaceOnUse)");
    static const std::regex coordinate(
        R"(\s(x1|y1|x2|y2|cx|cy|r|fx|fy|fr)\s*=\s*["']\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)\s*["'])");
    std::vector<std::string> found;
    for (auto tag = std::sregex_iterator(svg.begin(), svg.end(), gradient); tag != std::sregex_iterator(); ++tag) {
        const std::string attributes = (*tag)[2];
        if (std::regex_search(attributes, userSpace))
            continue;
        for (auto value = std::sregex_iterator(attributes.begin(), attributes.end(), coordinate);
            value != std::sregex_iterator(); ++value)
            found.push_back((*value)[1].str() + "=\"" + (*value)[2].str() + "\"");
    }
    return found;
}

TEST(ArtShadingTest, TheFinderCatchesBareCoordinatesInTheShapesBoxOnly)
{
    EXPECT_EQ(bareCoordinates(R"(<linearGradient id="a" x1="0" y1='0' x2="0" y2="1">)"),
        (std::vector<std::string>{"x1=\"0\"", "y1=\"0\"", "x2=\"0\"", "y2=\"1\""}));
    EXPECT_EQ(bareCoordinates(R"(<radialGradient id="a" cx=".4" cy="35%" r="0.7" fx="1e-1">)"),
        (std::vector<std::string>{"cx=\".4\"", "r=\"0.7\"", "fx=\"1e-1\""}));
    EXPECT_EQ(bareCoordinates(R"(<radialGradient id="a" gradientUnits="objectBoundingBox" r="0.5">)"),
        (std::vector<std::string>{"r=\"0.5\""}));
    EXPECT_TRUE(bareCoordinates(R"(<linearGradient id="a" gradientUnits="userSpaceOnUse" x1="0" y2="540">)").empty());
    EXPECT_TRUE(bareCoordinates(R"(<linearGradient id="a" x1="0%" y2="100%"><stop offset="1"/>)").empty());
    EXPECT_TRUE(bareCoordinates(R"(<linearGradient id="a">)").empty());
}

// Every picture drawn from SVG, whatever its file's ending, keeps the shading its gradients ask for.
TEST(ArtShadingTest, NoPictureInTheContentHasAGradientThatWouldDrawFlat)
{
    int pictures = 0;
    for (const std::string& file : platform::Files::filesBelow(platform::Resources::folder())) {
        const std::string bytes = platform::Files::read(platform::Resources::folder() + "/" + file).value_or("");
        if (!Image::isSvg(bytes))
            continue;
        ++pictures;
        const std::vector<std::string> bare = bareCoordinates(bytes);
        if (bare.empty())
            continue;
        std::string listed;
        for (const std::string& coordinate : bare)
            listed += " " + coordinate;
        ADD_FAILURE() << file << ": gradients in the shapes' box give" << listed
                      << ", which draw flat; write them in per cent.";
    }
    EXPECT_GT(pictures, 200);
}

} // namespace
} // namespace casino
