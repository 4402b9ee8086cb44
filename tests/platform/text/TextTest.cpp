#include "platform/base/Strings.h"
#include "platform/device/Process.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/text/ColumnText.h"
#include "platform/text/Emoji.h"
#include "platform/text/FieldGlyphs.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphBitmap.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/InlinePictures.h"
#include "platform/text/RichText.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextMaterial.h"
#include "platform/text/Typeface.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetGeometry.h"
#include "tests/support/PixelDifference.h"
#include "tests/support/UiTest.h"
#include "ui/text/SdfTextExtensionFunctions.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

namespace casino {

namespace {

class TextTest : public UiTest {
public:
    Ref<Label> label(const std::string& fields)
    {
        return spawnUi(R"({"scale": 40, "components": {"Label": {)" + fields + "}}}")->component<Label>();
    }

    Ref<RichText> richText(const std::string& fields)
    {
        return spawnUi(R"({"components": {"RichText": {)" + fields + "}}}")->component<RichText>();
    }

    /// Rasterises emoji at many sizes until the glyph cache holds `count` pages of them.
    static void fillGlyphPages(int count)
    {
        const Shared<Font> font = Font::standard();
        for (float size = 20; size < 320 && GlyphCache::pageCount() < count; size += 0.25f) {
            for (const char* emoji : {"🍊", "🍇", "🍉", "💎", "🔔", "🍀", "🎁", "👑"})
                GlyphCache::find(font->glyph(emoji), size);
        }
        ASSERT_EQ(GlyphCache::pageCount(), count);
    }

    static long countOnScreen(bool (*matches)(Pixel))
    {
        const Image picture = Screen::capture();
        return std::ranges::count_if(picture.pixels(), matches);
    }
};

bool isRed(Pixel pixel)
{
    return pixel.r > 180 && pixel.g < 90 && pixel.b < 90;
}

bool isWhite(Pixel pixel)
{
    return pixel.r > 240 && pixel.g > 240 && pixel.b > 240;
}

bool isGreen(Pixel pixel)
{
    return pixel.g > 180 && pixel.r < 90 && pixel.b < 90;
}

bool isYellow(Pixel pixel)
{
    return pixel.r > 200 && pixel.g > 180 && pixel.b < 90;
}

/// The screen's pixels that match, as the rectangle round them.
Rect screenAreaOf(bool (*matches)(Pixel))
{
    const Image picture = Screen::capture();
    Vec2 low{1e9f, 1e9f};
    Vec2 high{-1, -1};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!matches(picture.at(x, y)))
                continue;
            low = {std::min(low.x, static_cast<float>(x)), std::min(low.y, static_cast<float>(y))};
            high = {std::max(high.x, x + 1.0f), std::max(high.y, y + 1.0f)};
        }
    }
    return high.x < 0 ? Rect{} : Rect::between(low, high);
}

/// A plain green square in place of the cherry, drawn a quarter wider than the emoji.
class GreenCherry : public InlinePictures {
public:
    GreenCherry() { grows = 1.25f; }

    Shared<Texture> pictureOf(const std::string& character, float pixelSide) const override
    {
        if (character != "🍒")
            return nullptr;
        askedSide = pixelSide;
        return picture;
    }

    Shared<Texture> picture = Texture::fromImage(Image(4, 4, Pixel{20, 220, 40, 255}));
    mutable float askedSide = 0;
};

} // namespace

TEST_F(TextTest, WhatIsNoTagStaysAsText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=#ff0000>b</color>", "ab"},
        {"+<#FFFFFF>500</color> points", "+500 points"},
        {"<#nothex>a", "<#nothex>a"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<<u>a", "<a"},
        {"<nope>a</nope>", "<nope>a</nope>"},
        {"</b>a<size=1e30>", "a<size=1e30>"},
        {"<link=\"open", "<link=\"open"},
        {"\xFF\xC3", "\xFF\xC3"},
    };
    const Ref<RichText> text = richText("");
    for (const auto& [markup, plain] : cases) {
        text->setText(markup);
        EXPECT_EQ(text->plainText(), plain);
        Screen::capture();
    }
}

TEST_F(TextTest, TagsEndInAnyOrder)
{
    const StyledText text = StyledText::fromTags("<u><size=50%>a</u>b</size>c👨‍👩‍👧");
    ASSERT_EQ(text.characters.count(), 4);
    EXPECT_TRUE(text.characters[0].style.underline);
    EXPECT_FALSE(text.characters[1].style.underline);
    EXPECT_EQ(text.characters[1].style.sizeFactor, 0.5f);
    EXPECT_EQ(text.characters[2].style.sizeFactor, 1);
}

TEST_F(TextTest, LabelsWrapAtSpacesAndHyphensAndDropWhatIsBeyondTheirLimits)
{
    // The letters of this font are 24 wide here, so seven fit a line.
    const Ref<Label> text =
        label(R"("font": "mono", "lineWidth": 175, "text": "one [ff0000]two[-] well-known abcdefghij")");
    EXPECT_EQ(text->processedText(), "one two\nwell-\nknown\nabcdefg\nhij");
    text->maxLineCount = 3;
    EXPECT_EQ(text->processedText(), "one two\nwell-\nknown");
    text->lineHeight = 90;
    EXPECT_EQ(text->processedText(), "one two\nwell-");
}

TEST_F(TextTest, AShrunkenLabelGrowsBackWithAShorterText)
{
    const Ref<Label> text = label(R"("lineWidth": 200, "shrinkToFit": true, "text": "1,000,000,000,000")");
    frames();
    EXPECT_LT(text->size().y, 40);
    EXPECT_NEAR(text->relativeSize().x * text->size().x, 195, 5);

    const Ref<Label> copy = instantiate(text);
    copy->setText("1");
    frames();
    EXPECT_EQ(copy->size().y, 40);
}

// A label that keeps room for a longer text shows a short one at the size that the longer one fits, and a text that
// grows to it keeps that size; one longer still shrinks further.
TEST_F(TextTest, ALabelKeepingRoomForALongerTextShowsItsOwnAtThatOnesSize)
{
    const Ref<Label> text = label(R"("lineWidth": 200, "shrinkToFit": true, "text": "1")");
    frames();
    EXPECT_EQ(text->laidOutFontSize(), 40);

    text->roomFor = "1,000,000,000,000";
    const float roomy = text->laidOutFontSize();
    EXPECT_LT(roomy, 40);
    text->setText("1,000,000,000,000");
    EXPECT_EQ(text->laidOutFontSize(), roomy);
    text->setText("1,000,000,000,000,000");
    EXPECT_LT(text->laidOutFontSize(), roomy);
}

// A figure written a character a line reads as it is grouped: its separators take short lines, clear of the digits on
// either side, and where it has none its digits stand apart in threes from the last. Any other column steps evenly.
TEST_F(TextTest, AFigureInAColumnStandsInItsGroups)
{
    const Shared<Font> font = Font::standard();
    const TextFormat format{.fontSize = 40, .lineSpacing = -0.3f};
    const auto steps = [&](const std::string& text) {
        const TextLayout laid(StyledText::plain(text), *font, format);
        List<float> between;
        for (int i = 1; i < laid.lines.count(); ++i)
            between.push_back(laid.lines[i - 1].baseline - laid.lines[i].baseline);
        return between;
    };
    const float step = steps("F\nR").front();
    for (const std::string& even : {"F\nR\nE\nE\nD\nO\nM", "1\n0\n0", "5\nX\n0\n0"}) {
        for (const float between : steps(even))
            EXPECT_NEAR(between, step, 0.01f) << even;
    }

    // Between the groups the digits' ink stands most of a digit apart, seen at a glance; within them a little closer
    // than evenly spaced ones, and never touching.
    const TextLayout ungrouped(StyledText::plain("2\n5\n0\n0\n0\n0\n0\n0"), *font, format);
    const float digit = font->capHeight() * format.fontSize;
    for (int i = 1; i < ungrouped.lines.count(); ++i) {
        SCOPED_TRACE(testing::Message() << "after digit " << i);
        const float inkGap =
            ungrouped.characters[2 * (i - 1)].ink({}).yMin() - ungrouped.characters[2 * i].ink({}).yMax();
        const float between = ungrouped.lines[i - 1].baseline - ungrouped.lines[i].baseline;
        if (i == 2 || i == 5) {
            // A round digit reaches a little past a capital, so the gap may come a little short of its mark.
            EXPECT_GE(inkGap, 0.7f * digit) << "The groups do not stand apart at a glance.";
        } else {
            EXPECT_LT(between, step);
            EXPECT_GT(inkGap, 0.f);
            EXPECT_LT(inkGap, digit / 4);
        }
    }

    const TextLayout grouped(StyledText::plain("2\n5\n,\n0\n0\n0"), *font, format);
    const float aroundTheComma = grouped.lines[1].baseline - grouped.lines[3].baseline;
    EXPECT_LT(aroundTheComma, step * 1.6f) << "The separator takes a digit's line.";
    const Rect before = grouped.characters[2].ink({});
    const Rect comma = grouped.characters[4].ink({});
    const Rect after = grouped.characters[6].ink({});
    EXPECT_GT(before.yMin(), comma.yMax()) << "The separator runs into the digit before it.";
    EXPECT_GT(comma.yMin(), after.yMax()) << "The separator runs into the digit after it.";
}

// A column that reads in order only turned half round, as a wheel's prize on its lower half, keeps the room between its
// groups where the figure has it: "25 000", where standing its characters in each other's places read "250 00".
TEST_F(TextTest, AColumnReadFromItsOtherEndKeepsItsGroups)
{
    const List<Vec2> laid{{0, 0}, {0, -10}, {0, -25}, {0, -35}, {0, -45}};
    for (const Vec2 up : {Vec2{0, -1}, Vec2{-0.3f, -0.95f}}) {
        SCOPED_TRACE(testing::Message() << up.x << ", " << up.y);
        const List<Vec2> places = platform::column::standingPlaces(laid, {1, 1, 1, 1, 1}, up, true);
        ASSERT_EQ(places.count(), laid.count());
        float laidMiddle = 0;
        float placedMiddle = 0;
        for (int i = 0; i < laid.count(); ++i) {
            laidMiddle += laid[i].y / 5;
            placedMiddle += places[i].y / 5;
        }
        EXPECT_NEAR(laidMiddle, placedMiddle, 0.01f) << "The column left its middle.";
        const float wide = (places[2] - places[1]).length();
        for (const int i : {1, 3, 4})
            EXPECT_LT((places[i] - places[i - 1]).length(), wide) << "The room between the groups moved to " << i;
        EXPECT_LT(places.front().y, places.back().y) << "The first character stands at the last's end.";
    }
}

// A column that leans past steep stands as one row, level on the screen and in order from the left, whichever of its
// ends is up: on a spoke leaning a third of the way across, "3X" kept to the spoke stood corner to corner and read
// "X 3". Its characters stand side by side as the letters of a word, the room between its groups kept, about the
// column's middle.
TEST_F(TextTest, AColumnThatLeansStandsInOneRowInOrderFromTheLeft)
{
    const List<Vec2> laid{{0, 0}, {0, -10}, {0, -25}, {0, -35}, {0, -45}};
    for (const float turn : {30.0f, 45.0f, 90.0f, 144.0f, 216.0f, 270.0f, 324.0f}) {
        SCOPED_TRACE(turn);
        // The column's top on the screen, turned counterclockwise with its wheel.
        const Vec2 up = platform::column::turnedAbout({0, 1}, {}, turn);
        ASSERT_TRUE(platform::column::liesAcross(up));
        for (const bool isReversed : {false, true}) {
            const List<Vec2> places = platform::column::standingPlaces(laid, {4, 4, 4, 4, 4}, up, isReversed);
            ASSERT_EQ(places.count(), laid.count());
            // Seen on the screen, where the column is turned as its wheel turns it.
            List<Vec2> seen;
            Vec2 middle;
            for (const Vec2 place : places) {
                seen.push_back(platform::column::turnedAbout(place, {}, turn));
                middle += place / 5;
            }
            EXPECT_NEAR(middle.x, 0, 0.01f);
            EXPECT_NEAR(middle.y, -23, 0.01f) << "The row left the column's middle.";
            for (int i = 1; i < seen.count(); ++i) {
                EXPECT_NEAR(seen[i].y, seen[0].y, 0.01f) << "The row is not level at " << i;
                EXPECT_GT(seen[i].x, seen[i - 1].x) << "The row reads from the right at " << i;
            }
            const float letter = seen[1].x - seen[0].x;
            EXPECT_NEAR(letter, 4 * platform::column::LETTER_GAP, 0.01f);
            EXPECT_NEAR(seen[2].x - seen[1].x, letter * 1.5f, 0.01f) << "The room between the groups moved.";
        }
    }
    // A narrow digit stands as close to the next as its own width lets it, not the widest's: "10X", not "1 0X".
    const List<Vec2> word = platform::column::standingPlaces({{0, 0}, {0, -10}, {0, -20}}, {2, 4, 6}, {-1, 0});
    EXPECT_NEAR((word[1] - word[0]).length(), 3 * platform::column::LETTER_GAP, 0.01f);
    EXPECT_NEAR((word[2] - word[1]).length(), 5 * platform::column::LETTER_GAP, 0.01f);
    // A figure written with its separators, each on a short line of its own, stands as a word with its separators in
    // it: "10,000", not "1 0 , 0 0 0" spaced as though each digit began a group.
    const List<Vec2> separated = platform::column::standingPlaces(
        {{0, 0}, {0, -10}, {0, -15}, {0, -20}, {0, -30}, {0, -40}}, {4, 4, 2, 4, 4, 4}, {-1, 0});
    EXPECT_NEAR((separated[1] - separated[0]).length(), 4 * platform::column::LETTER_GAP, 0.01f);
    EXPECT_NEAR((separated[2] - separated[1]).length(), 3 * platform::column::LETTER_GAP, 0.01f);
    EXPECT_NEAR((separated[5] - separated[4]).length(), 4 * platform::column::LETTER_GAP, 0.01f);
    EXPECT_FALSE(platform::column::liesAcross({0.3f, 0.95f}));
    EXPECT_FALSE(platform::column::liesAcross({0.3f, -0.95f}));
}

// Set in its groups, a figure that lies across stands as level rows, one group to a row and each row about the
// column's middle across, the first group on top, a line apart, in order from the left whichever of its ends is up, its
// characters' middle where the column's was;
// a column of one group, or one that stands upright, has no groups to stand in.
TEST_F(TextTest, AColumnSetInItsGroupsStandsAsLevelRowsFromTheFirstDown)
{
    // "12" "500" "000", the layout leaving half a line more between the groups.
    const List<Vec2> laid{{0, 0}, {0, -10}, {0, -25}, {0, -35}, {0, -45}, {0, -60}, {0, -70}, {0, -80}};
    const List<float> widths(8, 4.0f);
    for (const float turn : {45.0f, 90.0f, 135.0f, 225.0f, 315.0f}) {
        SCOPED_TRACE(turn);
        const Vec2 up = platform::column::turnedAbout({0, 1}, {}, turn);
        const List<Vec2> places = platform::column::groupedPlaces(laid, widths, up);
        ASSERT_EQ(places.count(), laid.count());
        List<Vec2> seen;
        for (const Vec2 place : places)
            seen.push_back(platform::column::turnedAbout(place - Vec2{0, -325.0f / 8}, {}, turn));
        const float step = 4 * platform::column::LETTER_GAP;
        // The rows stand a line apart, their characters' middle where the column's was.
        const float rise = 10.0f / 8;
        const List<Vec2> wanted{{-step / 2, 10 + rise}, {step / 2, 10 + rise}, {-step, rise}, {0, rise}, {step, rise},
            {-step, rise - 10}, {0, rise - 10}, {step, rise - 10}};
        for (int i = 0; i < seen.count(); ++i) {
            EXPECT_NEAR(seen[i].x, wanted[i].x, 0.01f) << i;
            EXPECT_NEAR(seen[i].y, wanted[i].y, 0.01f) << i;
        }
    }
    // "1,500": the separator stands on a short line of its own, and ends the group before it.
    const List<Vec2> separated =
        platform::column::groupedPlaces({{0, 0}, {0, -6}, {0, -12}, {0, -22}, {0, -32}}, {4, 2, 4, 4, 4}, {-1, 0});
    ASSERT_EQ(separated.count(), 5);
    const Vec2 firstRow = separated[1] - separated[0];
    EXPECT_NEAR((separated[0] - separated[2]).length(), 10, 3) << "the separator began no new row";
    EXPECT_NEAR(std::abs(firstRow.x) + std::abs(firstRow.y), 3 * platform::column::LETTER_GAP, 0.01f);
    EXPECT_TRUE(platform::column::groupedPlaces({{0, 0}, {0, -10}, {0, -20}}, {4, 4, 4}, {-1, 0}).empty());
    EXPECT_TRUE(platform::column::groupedPlaces(laid, widths, {0.3f, 0.95f}).empty());
}

// A wheel fits its prizes before they are drawn: a column that has turned since its last draw to lie across is measured
// as it stands now, as a row and in its groups, as its next draw measures it, not as the column it was drawn as.
TEST_F(TextTest, AColumnTurnedSinceItsLastDrawIsMeasuredAsItStandsNow)
{
    const Ref<Label> prize = label(R"("text": "1\n2\n5\n0\n0\n0\n0\n0")");
    frames();
    ASSERT_EQ(prize->rowWidth(), 0) << "An upright column measured as a row.";
    prize->transform()->setLocalEulerAngles({0, 0, 60});
    prize->measureStanding();
    const float rowWidth = prize->rowWidth();
    const List<Vec2> lines = prize->groupedLines();
    EXPECT_GT(rowWidth, 0) << "The column that now lies across was not measured as a row.";
    EXPECT_EQ(lines.count(), 3) << "Its groups were not measured.";
    frames();
    EXPECT_NEAR(prize->rowWidth(), rowWidth, 0.01f) << "The draw measured the row otherwise.";
    EXPECT_EQ(prize->groupedLines().count(), lines.count());
    prize->transform()->setLocalEulerAngles({});
    prize->measureStanding();
    EXPECT_EQ(prize->rowWidth(), 0) << "A column turned upright again still measured as a row.";
    EXPECT_TRUE(prize->groupedLines().empty());
}

// A rich text's column that lies across stands as a row that a wheel may lower to fit its slice, its characters drawn
// smaller about the row's middle, as close together, and measured as the row it stands as, or in its groups; upright,
// it stands at its size whatever it was lowered to.
TEST_F(TextTest, ARichTextsColumnLyingAcrossIsLoweredAboutItsMiddleAsARow)
{
    const Ref<RichText> prize = richText(R"("text": "1\n5\n0\n0\n0", "size": 40, "lineSpacing": -30)");
    // Each character's middle and width as drawn.
    const auto drawn = [&] {
        const List<Vec3> vertices = prize->drawnVertices();
        List<std::pair<Vec2, float>> characters;
        for (const CharacterInfo& info : prize->characters()) {
            if (info.isVisible)
                characters.push_back({((vertices[info.vertexIndex] + vertices[info.vertexIndex + 2]) / 2).xy(),
                    (vertices[info.vertexIndex + 1] - vertices[info.vertexIndex]).length()});
        }
        return characters;
    };
    prize->rowScale = 0.5f;
    const auto upright = drawn();
    EXPECT_EQ(prize->rowWidth(), 0) << "An upright column measured as a row.";
    EXPECT_EQ(prize->drawnScale(), 1) << "An upright column was lowered.";
    prize->transform()->setLocalEulerAngles({0, 0, 90});
    prize->rowScale = 1;
    prize->measureStanding();
    EXPECT_GT(prize->rowWidth(), 2) << "The column that lies across was not measured as a row of five.";
    const Vec2 middle = prize->columnMiddle();
    const auto full = drawn();
    prize->rowScale = 0.5f;
    const auto lowered = drawn();
    EXPECT_EQ(prize->drawnScale(), 0.5f);
    ASSERT_EQ(lowered.size(), full.size());
    ASSERT_EQ(lowered.size(), upright.size());
    for (size_t i = 0; i < full.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(upright[i].second, full[i].second, 0.01f) << "The upright column was drawn lowered.";
        EXPECT_NEAR(lowered[i].second, full[i].second / 2, 0.01f);
        EXPECT_NEAR((lowered[i].first - middle).length(), (full[i].first - middle).length() / 2, 0.01f);
    }
    EXPECT_NEAR(prize->columnMiddle().x, middle.x, 0.01f);
    EXPECT_NEAR(prize->columnMiddle().y, middle.y, 0.01f);
    // Set in its groups, "15" stands over "000", each group level on the screen.
    prize->rowScale = 1;
    prize->groupedRow = true;
    const auto grouped = drawn();
    EXPECT_TRUE(prize->isGrouped());
    ASSERT_EQ(prize->groupedLines().count(), 2);
    ASSERT_EQ(grouped.size(), 5u);
    List<float> heights;
    for (const auto& [at, width] : grouped)
        heights.push_back(prize->transform()->toWorld({at.x, at.y, 0}).y);
    const float apart = heights[0] - heights[2];
    EXPECT_GT(apart, 0) << "The first group does not stand over the second.";
    EXPECT_NEAR(heights[0], heights[1], apart * 0.01f);
    EXPECT_NEAR(heights[2], heights[4], apart * 0.01f);
}

// How far a label shrank its text is told apart from a scale that an animation then gives it, so that a reader of the
// screen can judge the shrinking alone.
TEST_F(TextTest, AShrunkenLabelTellsTheSizeItShrankToApartFromItsScale)
{
    const Ref<Label> text = label(R"("lineWidth": 200, "shrinkToFit": true, "text": "1,000,000,000,000")");
    frames();
    const float shrunk = text->size().y;
    EXPECT_EQ(text->naturalFontSize(), 40);
    EXPECT_EQ(text->laidOutFontSize(), shrunk);
    text->setSize({shrunk / 4, shrunk / 4});
    EXPECT_EQ(text->laidOutFontSize(), shrunk);
}

// A label set to the size that another had to shrink to shows its lines as that one does: its spacing is a part of
// its font size, as the shrunken label's is, and not a fixed amount that would close the lines up.
TEST_F(TextTest, AShrunkenLabelKeepsItsLookWhenItsSizeIsFixed)
{
    const Ref<Label> text = spawnUi(R"({"scale": 84, "components": {"Label": {"lineHeight": 288, "shrinkToFit": true,
        "lineSpacing": -22, "pivot": "Top", "text": "1\n0\n,\n0\n0\n0"}}})")
                                ->component<Label>();
    frames();
    const float shrunk = text->size().y;
    ASSERT_LT(shrunk, 60);
    const Vec2 shrunkLook = text->relativeSize();

    text->shrinkToFit = false;
    text->setSize({shrunk, shrunk});
    frames();
    EXPECT_EQ(text->processedText(), "1\n0\n,\n0\n0\n0") << "no line is lost";
    EXPECT_NEAR(text->relativeSize().y, shrunkLook.y, 0.01f) << "nor do the lines close up";
}

TEST_F(TextTest, RichTextIsPlacedAndSizedInItsBox)
{
    const Ref<RichText> text =
        richText(R"("text": "<mspace=0.5>11:1", "size": 40, "box": [300, 100], "anchor": "TopLeft")");
    EXPECT_EQ(text->bounds(), Bounds::between({0, -40}, {80, 0}));
    text->setAlignment(Pivot::BottomRight);
    EXPECT_EQ(text->bounds(), Bounds::between({220, -100}, {300, -60}));

    text->autoSize = true;
    text->boxSize = {60, 100};
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->lineCount(), 1);
}

TEST_F(TextTest, LinksAreHitInTheOrderOfTheText)
{
    const Ref<RichText> text =
        richText(R"("size": 40, "text": "<mspace=1><link=\"a\">ab</link> <link=\"b\">cd</link>")");
    const Ref<Camera> camera = uiCamera->component<Camera>();
    EXPECT_EQ(text->linkAt(onScreen(-60, 0), camera), 0);
    EXPECT_EQ(text->linkAt(onScreen(0, 0), camera), -1);
    EXPECT_EQ(text->linkAt(onScreen(60, 0), camera), 1);
    EXPECT_EQ(text->linkAt(onScreen(60, 30), camera), -1);
    EXPECT_EQ(text->links()[1], "b");
}

TEST_F(TextTest, AMovedCharacterIsDrawnThereUntilTheNextLayout)
{
    const Ref<RichText> text = richText(R"("text": "I", "font": "title", "size": 100)");
    SdfTextExtensionFunctions::transformCharacterPosition(text, 0, {200, 100}, false);
    text->setAlpha(1);
    EXPECT_TRUE(isWhite(pixelAt(Screen::capture(), 200, 130)));
    text->forceUpdate();
    const Image picture = Screen::capture();
    EXPECT_FALSE(isWhite(pixelAt(picture, 200, 130)));
    EXPECT_TRUE(isWhite(pixelAt(picture, 0, 0)));
}

TEST_F(TextTest, EmojiKeepTheirColoursAndOutlinesSurroundLetters)
{
    const Ref<Label> emoji = label(R"("text": "🍒", "color": "#0000ff")");
    EXPECT_GT(countOnScreen(isRed), 100);
    emoji->setText("");

    const Ref<RichText> text = richText(R"("text": "WIN", "outlineColor": "#ff0000")");
    const long letters = countOnScreen(isWhite);
    EXPECT_EQ(countOnScreen(isRed), 0);
    text->outlineWidth = 0.08f;
    EXPECT_GT(countOnScreen(isRed), letters / 2);
    EXPECT_NEAR(countOnScreen(isWhite), letters, letters / 20);
}

// Under a colored symbol style an emoji takes the letters' colour, and so does the picture drawn in its place.
TEST_F(TextTest, AColoredSymbolStyleTintsEmojiAndTheirPicturesLikeLetters)
{
    const auto isBlue = [](Pixel pixel) { return pixel.b > 180 && pixel.r < 90 && pixel.g < 90; };
    for (const char* style : {"Uncolored", "Colored"}) {
        SCOPED_TRACE(style);
        const bool tinted = std::string_view(style) == "Colored";
        const Ref<Label> emoji =
            label(std::string(R"("text": "🍒", "color": "#0000ff", "symbolStyle": ")") + style + '"');
        EXPECT_EQ(countOnScreen(isRed) > 100, !tinted);

        const auto pictures = makeShared<GreenCherry>();
        pictures->picture = Texture::fromImage(Image(4, 4, Pixel{255, 255, 255, 255}));
        emoji->setInlinePictures(pictures);
        EXPECT_EQ(countOnScreen(isWhite) > 100, !tinted);
        const Image screen = Screen::capture();
        EXPECT_EQ(std::ranges::count_if(screen.pixels(), isBlue) > 100, tinted);
        destroyNow(emoji->sceneObject());
    }
}

// Letters lie on pages of one channel, whose picture is made only to be uploaded and let go after; emoji keep their
// colours on pages of their own.
TEST_F(TextTest, LettersLieOnPagesOfOneChannelAndEmojiOnPagesOfTheirOwn)
{
    label(R"("text": "W🍒")");
    Screen::capture();
    const CachedGlyph letter = GlyphCache::find(Font::standard()->glyph("W"), 30);
    const CachedGlyph emoji = GlyphCache::find(Font::standard()->glyph("🍒"), 30);
    ASSERT_TRUE(letter.texture && emoji.texture);
    EXPECT_NE(letter.texture, emoji.texture);
    Screen::capture();
    EXPECT_FALSE(letter.texture->hasPixels());
    // Painted again, the picture is white, and as opaque as the letter covers it.
    const std::span<const Pixel> pixels = letter.texture->image().pixels();
    EXPECT_TRUE(
        std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.r == 255 && pixel.g == 255 && pixel.b == 255; }));
    EXPECT_TRUE(std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.a == 255; }));
}

// An emoji page is painted again from its glyphs when it is uploaded, so the upload is the one copy of its pixels, and
// a glyph added after an upload does not lose those that came before.
// Machines paint their symbols from emoji and dialogs show more of them: the face's picture of each, kept to paint it
// again at other sizes, was kept for good, about 9 MB after a few machines and growing with every new one.
TEST_F(TextTest, ThePicturesKeptOfEmojiStayWithinTheirLimitHoweverManyAreMet)
{
    const auto paint = [](char32_t codePoint) {
        std::string emoji;
        appendUtf8(emoji, codePoint);
        const Shared<Texture> texture = Emoji::texture(emoji, 96);
        EXPECT_GT(texture->image().width(), 0);
        texture->releasePixels();
        return emoji;
    };
    // A few at first, as a lobby shows, then animals and faces, as machine after machine brings.
    for (char32_t codePoint = 0x1F345; codePoint < 0x1F34A; ++codePoint)
        paint(codePoint);
    const uint64_t before = Process::usedHeapBytes();
    std::string last;
    for (const auto [first, end] :
        {std::pair<char32_t, char32_t>{0x1F400, 0x1F43F}, std::pair<char32_t, char32_t>{0x1F600, 0x1F637}}) {
        for (char32_t codePoint = first; codePoint < end; ++codePoint)
            last = paint(codePoint);
    }
    const Typeface& face = Font::standard()->glyph(last + "\uFE0F").typeface;
    ASSERT_TRUE(Font::standard()->glyph(last + "\uFE0F").hasOwnColors);
    EXPECT_LE(face.keptPictureBytes(), Typeface::pictureBytesLimit);
    EXPECT_GT(face.keptPictureBytes(), Typeface::pictureBytesLimit / 2);
    EXPECT_LT(static_cast<double>(Process::usedHeapBytes() - before), 4e6);
}

TEST_F(TextTest, AnEmojiPageKeepsNoPictureBesideItsUpload)
{
    const auto inkIn = [](const Image& picture, Rect uvArea) {
        long ink = 0;
        const int left = static_cast<int>(uvArea.xMin() * picture.width());
        const int right = static_cast<int>(uvArea.xMax() * picture.width());
        const int top = static_cast<int>((1 - uvArea.yMax()) * picture.height());
        const int bottom = static_cast<int>((1 - uvArea.yMin()) * picture.height());
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                ink += picture.at(x, y).a > 128 && picture.at(x, y).b < 200;
        }
        return ink;
    };
    label(R"("text": "🍒")");
    Screen::capture();
    const CachedGlyph cherry = GlyphCache::find(Font::standard()->glyph("🍒"), 30);
    ASSERT_TRUE(cherry.texture);
    EXPECT_FALSE(cherry.texture->hasPixels());

    label(R"("text": "🍋")");
    Screen::capture();
    const CachedGlyph lemon = GlyphCache::find(Font::standard()->glyph("🍋"), 30);
    ASSERT_EQ(lemon.texture, cherry.texture);
    EXPECT_FALSE(lemon.texture->hasPixels());
    const Image& page = lemon.texture->image();
    EXPECT_GT(inkIn(page, cherry.uvArea), 50);
    EXPECT_GT(inkIn(page, lemon.uvArea), 50);
}

// A text that has a picture for an emoji draws the picture there instead, over the emoji's place and at the size it
// asked for, without the outline that the emoji would cast; the other emoji and the letters stay as they were. A rich
// text and a label alike.
TEST_F(TextTest, AnEmojiWithAPictureIsDrawnAsThePictureInItsPlace)
{
    // Each makes its text and gives the way to hand it pictures.
    using Give = std::function<void(Shared<const InlinePictures>)>;
    const std::pair<const char*, std::function<std::pair<Ref<SceneObject>, Give>()>> kinds[] = {
        {"rich text",
            [&]() -> std::pair<Ref<SceneObject>, Give> {
                const Ref<RichText> text =
                    richText(R"("text": "🍒 🍋", "size": 90, "outline": 0.1, "outlineColor": "#0000ff")");
                return {text->sceneObject(), [text](auto pictures) { text->setInlinePictures(std::move(pictures)); }};
            }},
        {"label",
            [&]() -> std::pair<Ref<SceneObject>, Give> {
                const Ref<Label> text = spawnUi(R"({"scale": 90, "components": {"Label": {"text": "🍒 🍋",
                    "effect": "Outline", "effectColor": "#0000ff", "effectDistance": [3, 3]}}})")
                                            ->component<Label>();
                return {text->sceneObject(), [text](auto pictures) { text->setInlinePictures(std::move(pictures)); }};
            }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        const auto [object, give] = make();
        const Rect cherry = screenAreaOf(isRed);
        const long lemon = countOnScreen(isYellow);
        ASSERT_GT(cherry.width, 20);
        ASSERT_GT(lemon, 100);

        const auto pictures = makeShared<GreenCherry>();
        give(pictures);
        const Rect picture = screenAreaOf(isGreen);
        EXPECT_EQ(countOnScreen(isRed), 0) << "The cherry's glyph is drawn no more.";
        EXPECT_NEAR(picture.width, pictures->askedSide, 2);
        EXPECT_NEAR(picture.height, pictures->askedSide, 2);
        EXPECT_TRUE(picture.xMin() <= cherry.xMin() && picture.yMin() <= cherry.yMin()
            && picture.xMax() >= cherry.xMax() && picture.yMax() >= cherry.yMax())
            << "It covers where the emoji was.";
        EXPECT_GT(picture.width, cherry.width * 1.1f);
        EXPECT_NEAR(countOnScreen(isYellow), lemon, lemon / 50);

        give(nullptr);
        EXPECT_EQ(countOnScreen(isGreen), 0);
        EXPECT_GT(countOnScreen(isRed), cherry.width * cherry.height / 4);
        destroyNow(object);
    }
}

// A struck-out figure has its line across the middle of its digits, from its first to its last, and no lower.
TEST_F(TextTest, AStruckOutTextHasItsLineThroughTheMiddleOfItsLetters)
{
    // The share of the ink's middle row that is white.
    const auto whiteAcrossTheMiddle = [](Rect ink) {
        const Image picture = Screen::capture();
        const int y = static_cast<int>(ink.center().y);
        long white = 0;
        for (int x = static_cast<int>(ink.xMin()); x < static_cast<int>(ink.xMax()); ++x)
            white += isWhite(picture.at(x, y)) ? 1 : 0;
        return static_cast<float>(white) / ink.width;
    };
    const Ref<RichText> text = richText(R"("text": "000", "size": 80)");
    const Rect plain = screenAreaOf(isWhite);
    EXPECT_LT(whiteAcrossTheMiddle(plain), 0.6f) << "the zeros are open in the middle";

    text->fontStyle = RichText::Strikethrough;
    const Rect struck = screenAreaOf(isWhite);
    EXPECT_GT(whiteAcrossTheMiddle(struck), 0.95f);
    EXPECT_NEAR(struck.yMin(), plain.yMin(), 1);
    EXPECT_NEAR(struck.yMax(), plain.yMax(), 1) << "the line stays within the letters' height";
    EXPECT_NEAR(struck.width, plain.width, plain.width / 10) << "it runs from the first letter to the last";
}

TEST_F(TextTest, ALabelsOutlineIsFourCopiesUnderTheText)
{
    WidgetGeometry geometry;
    label(R"("text": "A B", "effect": "Outline")")->fill(geometry);
    ASSERT_EQ(geometry.quadCount(), 10);
    EXPECT_EQ(geometry.quad(7)[0].color, Color::black());
    EXPECT_EQ(geometry.quad(8)[0].color, Color::white());
}

TEST_F(TextTest, GlyphsAreRasterisedOnlyForDrawingAndNotForEveryScale)
{
    const Ref<RichText> text = richText(R"("text": "JACKPOT 1234567890", "size": 60, "outline": 0.1)");
    text->bounds();
    frames(3);
    EXPECT_EQ(FieldGlyphs::pageCount(), 0);

    const CachedGlyph first = FieldGlyphs::find(Font::standard()->glyph("J"));
    Screen::capture();
    const int glyphs = FieldGlyphs::glyphCount();
    for (int step = 0; step < 40; ++step) {
        text->transform()->setLocalScale(Vec3::one() * (1 + step / 40.0f));
        frames();
        Screen::capture();
    }
    // Each letter was rasterised once, for every size and for its outline.
    EXPECT_EQ(FieldGlyphs::glyphCount(), glyphs);
    EXPECT_EQ(FieldGlyphs::pageCount(), 1);
    EXPECT_EQ(GlyphCache::pageCount(), 0);
    const CachedGlyph again = FieldGlyphs::find(Font::standard()->glyph("J"));
    EXPECT_EQ(again.texture, first.texture);
    EXPECT_EQ(again.uvArea, first.uvArea);
}

// A title whose size pulses between 84 and 93 pixels draws from a few rasters, each a little larger than it is drawn;
// text up to 48 pixels is rasterised at its own size.
TEST_F(TextTest, ALargeTextWhoseSizeAnimatesDrawsFromAFewRasters)
{
    const Glyph& glyph = Font::standard()->glyph("W");
    std::set<std::tuple<float, float, float>> rasters;
    for (float size = 84; size <= 93; size += 0.25f) {
        const CachedGlyph cached = GlyphCache::find(glyph, size, {0.1f, 0.05f});
        ASSERT_TRUE(cached.texture);
        rasters.emplace(cached.uvArea.x, cached.uvArea.y, cached.uvArea.width);
        // The raster is never drawn larger than it is.
        const float pixelsAcross = cached.uvArea.width * static_cast<float>(cached.texture->width());
        EXPECT_GE(pixelsAcross + 0.01f, cached.area.width * size) << size;
        EXPECT_LE(pixelsAcross, cached.area.width * size * 1.05f) << size;
    }
    EXPECT_LE(rasters.size(), 4u);

    std::set<std::tuple<float, float, float>> small;
    for (const float size : {40.0f, 40.25f, 47.75f})
        small.emplace(GlyphCache::find(glyph, size).uvArea.x, GlyphCache::find(glyph, size).uvArea.y,
            GlyphCache::find(glyph, size).uvArea.width);
    EXPECT_EQ(small.size(), 3u);
}

// Its underlay, outline and letters would otherwise overlap on two pages and take a batch for each run of each.
TEST_F(TextTest, ATextWhoseGlyphsCameToLieOnTwoPagesIsDrawnFromOne)
{
    const Ref<RichText> text = richText(R"("text": "🍒🍋", "size": 60)");
    Screen::capture();
    ASSERT_EQ(GlyphCache::pageCount(), 1);
    fillGlyphPages(2);

    text->setText("🍒🍋⭐");
    Screen::capture();
    DrawList list;
    collectScene(list);
    std::set<const Texture*> pages;
    for (const DrawList::Item& item : list.items()) {
        if (item.texture && item.texture != Texture::white())
            pages.insert(item.texture.get());
    }
    EXPECT_EQ(pages.size(), 1u);
}

// Once there are three pages, an older one of which texts draw only a little is let go within a second, and its text
// is drawn from the newest page, looking as it did.
TEST_F(TextTest, AnOlderPageThatTextsDrawLittleOfIsLetGoAndItsTextMoves)
{
    const Ref<RichText> text = richText(R"("text": "🍒🍋", "size": 60)");
    Screen::capture();
    fillGlyphPages(3);
    const Image before = Screen::capture();

    // Drawn by one canvas, as a window draws, which uploads a page again only when it changes.
    Canvas canvas(Screen::size());
    for (int frame = 0; frame < 130; ++frame) {
        frames();
        paintScene(canvas);
    }
    EXPECT_EQ(GlyphCache::pageCount(), 1);
    const Image after = Screen::capture();
    EXPECT_TRUE(std::ranges::equal(before.pixels(), after.pixels()));
}

/// A pay table's words hold a handful of emoji, some of them outlined, which lie on a page of each kind: on a software
/// canvas the two pages took 12 MiB, and the coloured one 4 MiB more of the heap while its picture was painted, so that
/// a pay table in a window raised the visit's peak by as much. The largest glyph still finds room on a page.
TEST_F(TextTest, AFewEmojiTakeLittleOfTheCanvasWhileTheLargestStillFitsAPage)
{
    richText(R"("text": "🍒🍋🍇", "size": 40)");
    richText(R"("text": "🔔💎", "size": 48, "outline": 0.1)")->transform()->setLocalPosition({0, -100, 0});
    Canvas canvas(Screen::size());
    frames();
    paintScene(canvas);
    EXPECT_EQ(GlyphCache::pageCount(), 2);
    EXPECT_LT(static_cast<double>(canvas.pageBytes()) / (1 << 20), 5);

    const Shared<Font> font = Font::standard();
    for (const char* emoji : {"🍊", "👑"}) {
        const CachedGlyph largest = GlyphCache::find(font->glyph(emoji), 320);
        EXPECT_TRUE(largest.texture) << emoji;
        EXPECT_GT(largest.uvArea.width * largest.texture->width(), 300) << emoji;
    }
}

TEST_F(TextTest, AGlyphPageIsKeptWhileItIsDrawnFromAndLetGoAfterwards)
{
    const Shared<Font> font = Font::standard();
    const Ref<Texture> page = GlyphCache::find(font->glyph("A"), 40).texture;
    ASSERT_TRUE(page);

    // Ten seconds of drawing the letter neither drop its page nor rasterise it again.
    int framesOnAnotherPage = 0;
    for (int frame = 0; frame < 600; ++frame) {
        frames();
        framesOnAnotherPage += GlyphCache::find(font->glyph("A"), 40).texture != page;
    }
    EXPECT_EQ(framesOnAnotherPage, 0);

    // Ten seconds after the last text that drew from it, it is let go though no text draws from the cache any more,
    // and the next glyph wanted starts a new page.
    frames(610);
    EXPECT_FALSE(page);
    EXPECT_EQ(GlyphCache::pageCount(), 0);
    const Ref<Texture> next = GlyphCache::find(font->glyph("B"), 40).texture;
    EXPECT_FALSE(page);
    EXPECT_TRUE(next);
    EXPECT_EQ(GlyphCache::pageCount(), 1);
}

TEST_F(TextTest, AKeptTextKeepsTheGlyphPageItDrawsFrom)
{
    richText(R"("text": "🍒🍋", "size": 40)");
    const auto pagesDrawn = [] {
        DrawList list;
        collectScene(list);
        std::set<const Texture*> pages;
        for (const DrawList::Item& item : list.items())
            pages.insert(item.texture.get());
        return pages;
    };
    const std::set<const Texture*> first = pagesDrawn();
    ASSERT_EQ(first.size(), 1u);

    // Drawn from its kept quads for longer than an idle page is kept, the text still holds its page in the cache,
    // so that the next glyph goes onto the same page instead of a new one.
    for (int frame = 0; frame < 700; ++frame) {
        frames();
        EXPECT_EQ(pagesDrawn(), first);
    }
    EXPECT_EQ(GlyphCache::find(Font::standard()->glyph("⭐"), 40).texture.get(), *first.begin());
    EXPECT_EQ(GlyphCache::pageCount(), 1);
}

TEST_F(TextTest, AKeptTextWhosePageWasLetGoIsPaintedAnew)
{
    const Ref<RichText> text = richText(R"("text": "🍒", "size": 40)");
    const auto drawnPage = [] {
        DrawList list;
        collectScene(list);
        return list.items().empty() ? nullptr : Ref<Texture>(list.items()[0].texture);
    };
    const Ref<Texture> page = drawnPage();
    ASSERT_TRUE(page);

    // Hidden for longer than an idle page is kept, it comes back drawn from the page that is in the cache now.
    text->setEnabled(false);
    frames(610);
    GlyphCache::find(Font::standard()->glyph("🍋"), 40);
    text->setEnabled(true);
    const Ref<Texture> next = drawnPage();
    EXPECT_TRUE(next);
    EXPECT_FALSE(page);
    EXPECT_EQ(GlyphCache::pageCount(), 1);
}

// A panel shown once, as the login's is, must not keep its pages for the rest of the run by its painted quads.
TEST_F(TextTest, AHiddenTextLetsGoOfThePageItDrewFrom)
{
    const Ref<RichText> text = richText(R"("text": "🍒", "size": 40)");
    const Ref<Texture> page = [] {
        DrawList list;
        collectScene(list);
        return list.items().empty() ? nullptr : Ref<Texture>(list.items()[0].texture);
    }();
    ASSERT_TRUE(page);

    text->sceneObject()->setActive(false);
    frames(610);
    EXPECT_FALSE(page);
    EXPECT_EQ(GlyphCache::pageCount(), 0);
}

TEST_F(TextTest, AKeptTextIsPaintedAgainWhenWhatItIsPaintedFromChanges)
{
    const Ref<RichText> text = richText(R"("text": "Big Win", "size": 40, "shadow": [0.05, -0.05])");
    // Each corner as drawn: where, which part of which texture, and in what colour.
    const auto drawn = [] {
        DrawList list;
        collectScene(list);
        std::vector<std::tuple<float, float, float, float, float, float, float, float, const Texture*>> corners;
        for (const DrawList::Item& item : list.items()) {
            for (const int index : list.indicesOf(item)) {
                const Vertex& corner = list.vertices()[index];
                corners.emplace_back(corner.position.x, corner.position.y, corner.uv.x, corner.uv.y, corner.color.r,
                    corner.color.g, corner.color.b, corner.color.a, item.texture.get());
            }
        }
        return corners;
    };
    // What a text laid out and painted anew would draw.
    const auto drawnAfresh = [&] {
        text->forceUpdate();
        return drawn();
    };

    const auto first = drawn();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(drawn(), first);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"outline", [&] { text->outlineWidth = 0.1f; }},
        {"outline colour", [&] { text->outlineColor = Color::red(); }},
        {"colour", [&] { text->setColor(Color::blue()); }},
        {"gradient",
            [&] {
                text->setGradient(CornerColors::vertical(Color::red(), Color::green()));
                text->setIsGradient(true);
            }},
        {"shadow colour", [&] { text->sharedMaterial()->setColor(TextMaterial::underlayColor, Color::green()); }},
        {"shadow offset", [&] { text->sharedMaterial()->setFloat(TextMaterial::underlayOffsetX, 2); }},
        {"a moved character", [&] { text->vertices()[0] += Vec3{3, 0, 0}; }},
        {"half a pixel across", [&] { text->transform()->setLocalPosition({0.5f, 0, 0}); }},
        {"scale", [&] { text->transform()->setLocalScale(Vec3::one() * 1.5f); }},
        {"text", [&] { text->setText("Huge Win"); }},
    };
    auto before = first;
    for (const auto& [what, change] : changes) {
        change();
        const auto kept = drawn();
        EXPECT_NE(kept, before) << what;
        if (std::string_view(what) != "a moved character")
            EXPECT_EQ(kept, drawnAfresh()) << what;
        before = drawnAfresh();
    }
}

// A letter's field reaches a few texels beyond its ink, and its edge lies where the ink ends.
TEST_F(TextTest, ALettersFieldHasItsEdgeWhereItsInkEnds)
{
    GlyphBitmap square = GlyphBitmap::blank(40, 40);
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x)
            square.at(x, y)[3] = 255;
    }
    square.top = 40;
    const FieldGlyphs::Field field = FieldGlyphs::fieldOf(square, 4);
    ASSERT_EQ(field.width, 10 + 2 * FieldGlyphs::reachTexels);
    ASSERT_EQ(field.height, field.width);
    EXPECT_EQ(field.left, -FieldGlyphs::reachTexels);
    EXPECT_EQ(field.top, 10 + FieldGlyphs::reachTexels);
    // The ink runs from texel 18.5 to 23.5 each way.
    const auto level = [&](int x, int y) { return static_cast<int>(field.levels[y * field.width + x]); };
    EXPECT_NEAR(level(21, 21), 128 + 2 * 8, 2);
    EXPECT_NEAR(level(16, 21), 128 - 2 * 8, 2);
    EXPECT_NEAR(level(21, 25), 128 - 2 * 8, 2);
    EXPECT_EQ(level(0, 0), 0);
}

// A glyph page that fills while a frame is gathered grows into a new texture, after the texts gathered before had
// taken their texture points against its old rows. Painted again, the same frame drew them from the grown page, to
// points that round otherwise, and a shrunk title's edges came out a step apart from one canvas to the next.
TEST_F(TextTest, AFrameInWhichAGlyphPageGrowsPaintsAsThatFramePaintedAgain)
{
    const Ref<RichText> title = richText(
        R"("text": "Orchard Riches & Moonlit Glade", "size": 61.7, "outline": 0.07, "gradient": ["#fffbd6", "#ffb520"])");
    title->transform()->setLocalPosition({13.37f, 101.3f, 0});
    Screen::capture();
    const int64_t pageBytes = FieldGlyphs::pageBytes();
    ASSERT_EQ(FieldGlyphs::pageCount(), 1);

    // Gathered after the title, with more new letters than the page has rows for.
    for (const char* font : {"body", "serif", "mono"})
        richText(R"("text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789", "size": 30, "font": ")"
            + std::string(font) + "\"");
    Canvas first(Screen::size());
    Canvas second(Screen::size());
    paintScene(first);
    ASSERT_GT(FieldGlyphs::pageBytes(), pageBytes) << "the page grew while the frame was gathered";
    paintScene(second);
    EXPECT_EQ(largestChannelDifference(first.readPixels(), second.readPixels()), 0);
}

// Its shadow, outline and letters come from one page, each read at its own edge, so a big title is one batch.
TEST_F(TextTest, ATitleWithAShadowAndAnOutlineIsOneBatch)
{
    richText(R"("text": "BIG WIN 1,234", "size": 120, "outline": 0.07, "shadow": [0, -0.05], "shadowSoftness": 0.08)");
    Canvas canvas(Screen::size());
    paintScene(canvas);
    EXPECT_EQ(canvas.batchCount(), 1);
    EXPECT_EQ(FieldGlyphs::pageCount(), 1);
}

TEST_F(TextTest, AFontThatCannotBeReadIsReportedAndDrawsBoxes)
{
    expectError("Could not load the font");
    richText(R"("text": "abc")")->setFont(makeShared<Font>("broken", "no/such/font.ttf"));
    EXPECT_GT(countOnScreen(isWhite), 1000);
}

// A glyph is drawn once for its field and kept there, so the font must not keep a copy of each of its own.
TEST_F(TextTest, DrawingGlyphsLeavesNoCopiesInTheFont)
{
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    const Shared<Font> font = Font::find("title");
    List<const Glyph*> letters;
    for (const char first : {'A', 'a'}) {
        for (char letter = first; letter < first + 26; ++letter)
            letters.push_back(&font->glyph(std::string(1, letter)));
    }
    letters[0]->typeface.draw(*letters[0], 128);

    const uint64_t before = Process::usedHeapBytes();
    for (const Glyph* letter : letters)
        letter->typeface.draw(*letter, 128);
    EXPECT_LT(Process::usedHeapBytes(), before + 64 * 1024) << "52 letters of 128 pixels";
}

} // namespace casino
