#include "tests/support/TextFitWatch.h"

#include "bonus/wheel/WheelSliceLabels.h"
#include "features/dailybonus/superstreak/DtwText.h"
#include "features/quests/PTRChallengeProgressDialog.h"
#include "features/quests/PTRWheelDialog.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/text/ColumnText.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetGeometry.h"
#include "store/mysterygift/bigslice/BigSliceWedge.h"
#include "store/sales/BuyCreditsMultiplierDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace casino {

namespace {

/// A laid-out text may pass its box by this share, as glyphs' edges do.
constexpr float BOX_SLACK = 1.04f;

/// A label that shrinks its text to fit may take it down to this share of the size that it was made with, as the game's
/// own labels do at most (a long caption or a prize of many digits on a small card); smaller, its letters no longer
/// read at the size that the layout meant.
constexpr float SMALLEST_SHRUNK_SHARE = 0.4f;

/// Whether the object's path ends with these names, one of which may end in "*" to stand for any ending of it, as
/// "Slice*/Prize"; a copy's "(Clone)" is no part of its name.
bool endsAt(const Ref<SceneObject>& object, const std::string& place)
{
    const List<std::string> names = split(place, '/');
    Ref<Transform> at = object->transform();
    for (int i = names.count() - 1; i >= 0; --i, at = at->parent()) {
        if (!at)
            return false;
        std::string name = at->sceneObject()->name();
        if (name.ends_with("(Clone)"))
            name.resize(name.size() - 7);
        const std::string& wanted = names[i];
        if (wanted.ends_with('*') ? !name.starts_with(wanted.substr(0, wanted.size() - 1)) : name != wanted)
            return false;
    }
    return true;
}

bool isFigure(char c)
{
    return (c >= '0' && c <= '9') || c == ',' || c == '.';
}

/// The first line break in `shown` that splits a figure, with a figure's digits or separators on both sides of it and
/// a digit on each, as "12,|500". Whether the layout wrapped it or the text holds the break itself, the player reads
/// two numbers. A text that the game writes one character a line, as a card's amount standing in a column, may stack
/// its figure so.
std::optional<std::string> figureSplitIn(const std::string& shown, bool mayStackCharacters)
{
    if (mayStackCharacters
        && std::ranges::all_of(split(shown, '\n'), [](const std::string& line) { return line.size() == 1; }))
        return std::nullopt;
    for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 1)) {
        size_t from = at;
        while (from > 0 && isFigure(shown[from - 1]))
            --from;
        size_t to = at + 1;
        while (to < shown.size() && isFigure(shown[to]))
            ++to;
        const std::string before = shown.substr(from, at - from);
        const std::string after = shown.substr(at + 1, to - at - 1);
        if (before.find_first_of("0123456789") != std::string::npos
            && after.find_first_of("0123456789") != std::string::npos)
            return before + "|" + after;
    }
    return std::nullopt;
}

/// A rich text's characters as they stand, a line break wherever the next one that shows stands on another line;
/// the breaks that the text holds are left out, as they show as those.
std::string shownLinesOf(RichText& text)
{
    std::string shown;
    std::optional<float> line;
    for (const CharacterInfo& character : text.characters()) {
        if (character.character == "\n" || character.character == "\r")
            continue;
        if (character.isVisible) {
            if (line && std::abs(*line - character.baseline) > 0.01f)
                shown += '\n';
            line = character.baseline;
        }
        shown += character.character;
    }
    return shown;
}

/// A figure leans no further than this from upright, as the share of its height that its top may stand below its foot:
/// past a quarter turn by a little, as a wheel's prize lying across the screen does, it reads upside down.
constexpr float UPSIDE_DOWN = 0.1f;

bool hasDigit(const std::string& text)
{
    return text.find_first_of("0123456789") != std::string::npos;
}

std::string placeOf(const Ref<SceneObject>& object)
{
    return object->path();
}

/// The kit's framed boxes, which a text laid over one stays within: a card, a panel, an inset and a button.
bool isFrame(const Sprite& sprite)
{
    const std::string& name = sprite.spriteName();
    return name.starts_with("art/card") || name.starts_with("art/panel") || name.starts_with("art/inset")
        || name.starts_with("art/button");
}

/// The frames that are drawn now.
List<Ref<Sprite>> shownFrames()
{
    List<Ref<Sprite>> frames;
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (!root->isActive() || root->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<Sprite>& sprite : root->componentsInChildren<Sprite>()) {
            if (sprite->isEnabled() && sprite->color().a > 0 && isFrame(*sprite)) {
                const Ref<Panel> panel = sprite->panel();
                if (!panel || panel->alpha() > 0)
                    frames.push_back(sprite);
            }
        }
    }
    return frames;
}

/// Whether `outer` holds the object or one above it among its children: a frame beside the text, or beside a group
/// that holds the text, frames it, where one of another part of the screen that the text merely lies over does not.
bool isBesideOrAbove(const Ref<Transform>& outer, const Ref<Transform>& object)
{
    for (Ref<Transform> at = object; at; at = at->parent()) {
        if (at == outer)
            return true;
    }
    return false;
}

/// How far the text reaches out of the rectangle on its worst side, in the world; 0 where it stays within it. A text
/// may pass by a small share of its own size, as glyphs' edges and outlines do.
float reachOut(const Bounds& text, const Rect& box)
{
    const float slackX = text.size.x * (BOX_SLACK - 1);
    const float slackY = text.size.y * (BOX_SLACK - 1);
    const float out = std::max({box.xMin() - text.min().x - slackX, text.max().x - box.xMax() - slackX,
        box.yMin() - text.min().y - slackY, text.max().y - box.yMax() - slackY});
    return std::max(out, 0.0f);
}

/// How far the text reaches out of the rectangle, as a share of its own size on that side.
long percentOut(const Bounds& text, const Rect& box)
{
    const float out = std::max({box.xMin() - text.min().x, text.max().x - box.xMax(), 0.0f}) / text.size.x;
    const float up = std::max({box.yMin() - text.min().y, text.max().y - box.yMax(), 0.0f}) / text.size.y;
    return std::lround(std::max(out, up) * 100);
}

Rect flat(const Bounds& bounds)
{
    return Rect::between(bounds.min().xy(), bounds.max().xy());
}

/// A wheel's prize is what the player reads it by, and the screen draws it at least this share of the window's height
/// high, as its size of letters: 19.4 pixels on a window 720 high. Smaller, a prize of eight digits on a slice reads
/// as a row of specks.
constexpr float SMALLEST_WHEEL_PRIZE_SHARE = 0.027f;

/// A digit's width, as a share of its size of letters.
constexpr float DIGIT_SHARE = 0.65f;

/// A character of a column stands upright while its top leans no further than this from straight up, in degrees.
constexpr float COLUMN_LEAN = 20;
/// A column reads out of order where, from its first character to its last, it runs up the screen while it stands
/// steeply, or leftward while it leans further or lies across, by more than this share of its length.
constexpr float COLUMN_ORDER_SLACK = 0.15f;
/// A column reads in one piece where each character stands below the one before it, leaning from it by no more than
/// this share of the drop (some thirty degrees), or beside it on its level, off it by no more than
/// `ROW_TILT_SLACK` of the step. In between the characters stand corner to corner, in steps that read as well downward
/// as from the left, as "3X" read "X 3" on a wheel turning.
constexpr float STACK_LEAN_SLACK = 0.58f;
constexpr float ROW_TILT_SLACK = 0.2f;

/// The first character of a column, drawn so, that stands neither below the one before it nor beside it, all of them
/// one way, nor, of a row set in its groups, begins the next row of them: from half a letter to two and a half below
/// the first character of the row before, and no further right than it. None where the column reads in one piece.
std::optional<int> firstOutOfPiece(const List<TextFitWatch::DrawnCharacter>& drawn)
{
    const auto isBelow = [](Vec2 step) { return step.y < 0 && std::abs(step.x) <= STACK_LEAN_SLACK * -step.y; };
    const auto isBeside = [](Vec2 step) { return step.x > 0 && std::abs(step.y) <= ROW_TILT_SLACK * step.x; };
    if (drawn.count() < 2)
        return std::nullopt;
    // In a row a figure's separator stands on the digits' foot, as in any line of text: beside the character before
    // it from its middle down to a letter below, and the character after it stands beside the one before it.
    const auto isSeparator = [&](int i) { return drawn[i].character == "," || drawn[i].character == "."; };
    const auto standsOnTheFoot = [&](int i) {
        const Vec2 step = drawn[i].middle - drawn[i - 1].middle;
        return step.x > 0 && step.y <= ROW_TILT_SLACK * step.x && step.y >= -drawn[i - 1].up.length();
    };
    const bool isStack = isBelow(drawn[1].middle - drawn[0].middle);
    int rowStart = 0;
    for (int i = 1; i < drawn.count(); ++i) {
        const Vec2 step = drawn[i].middle - drawn[i - 1].middle;
        if (isStack) {
            if (!isBelow(step))
                return i;
            continue;
        }
        if (isBeside(step) || (isSeparator(i) && !isSeparator(i - 1) && standsOnTheFoot(i)))
            continue;
        if (i >= 2 && isSeparator(i - 1) && !isSeparator(i - 2) && isBeside(drawn[i].middle - drawn[i - 2].middle))
            continue;
        // Every row of groups but the first, which may hold fewer digits, holds at least two: a column stood corner to
        // corner steps down a character at a time.
        const float drop = drawn[rowStart].middle.y - drawn[i].middle.y;
        const float letter = drawn[i].up.length();
        if ((rowStart > 0 && i - rowStart < 2) || drop < 0.5f * letter || drop > 2.5f * letter
            || drawn[i].middle.x > drawn[rowStart].middle.x + 0.1f * letter)
            return i;
        rowStart = i;
    }
    if (rowStart > 0 && drawn.count() - rowStart < 2)
        return rowStart;
    return std::nullopt;
}

/// The characters that a text shows, a line break left out.
List<std::string> charactersOf(const std::string& text)
{
    List<std::string> characters;
    for (const char32_t character : toUtf32(text)) {
        if (character != U'\n' && character != U' ')
            characters.push_back(toUtf8(std::u32string(1, character)));
    }
    return characters;
}

/// The screen's points and ways that a text's own points and ways stand at.
struct OnScreen {
    Ref<Camera> camera;
    Ref<Transform> at;
    Vec2 point(Vec3 local) const { return camera->worldToScreenPoint(at->toWorld(local)).xy(); }
};

/// A label's characters as the player sees them: the first quads that it fills are its letters, in the order of its
/// text, before any shadow, outline or picture.
List<TextFitWatch::DrawnCharacter> drawnCharactersOf(Label& label, const Ref<Camera>& camera)
{
    if (!camera)
        return {};
    const OnScreen screen{camera, label.transform()};
    const List<std::string> characters = charactersOf(label.text());
    WidgetGeometry geometry;
    label.fill(geometry);
    if (geometry.quadCount() < characters.count())
        return {};
    List<TextFitWatch::DrawnCharacter> drawn;
    for (int i = 0; i < characters.count(); ++i) {
        const WidgetGeometry::Quad quad = geometry.quad(i);
        const Vec2 topLeft = screen.point(quad[0].position);
        const Vec2 bottomRight = screen.point(quad[2].position);
        const Vec2 bottomLeft = screen.point(quad[3].position);
        drawn.push_back({characters[i], (topLeft + bottomRight) / 2, topLeft - bottomLeft});
    }
    return drawn;
}

/// A rich text's characters as they are drawn.
List<TextFitWatch::DrawnCharacter> drawnCharactersOf(RichText& text, const Ref<Camera>& camera)
{
    if (!camera)
        return {};
    const OnScreen screen{camera, text.transform()};
    const List<Vec3> vertices = text.drawnVertices();
    List<TextFitWatch::DrawnCharacter> drawn;
    for (const CharacterInfo& info : text.characters()) {
        if (!info.isVisible || info.character == " ")
            continue;
        const Vec2 topLeft = screen.point(vertices[info.vertexIndex]);
        const Vec2 bottomRight = screen.point(vertices[info.vertexIndex + 2]);
        const Vec2 bottomLeft = screen.point(vertices[info.vertexIndex + 3]);
        drawn.push_back({info.character, (topLeft + bottomRight) / 2, topLeft - bottomLeft});
    }
    return drawn;
}

} // namespace

bool TextFitWatch::isInside(const List<Vec2>& outline, Vec2 point)
{
    int side = 0;
    for (int i = 0; i < outline.count(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.count()];
        const float cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        const int now = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (now != 0 && side != 0 && now != side)
            return false;
        if (now != 0)
            side = now;
    }
    // A point lies to one side of some edge of any outline with an area, even on the rim; only an outline that has
    // none, drawn to a point or along a line, leaves every edge level with it.
    return side != 0;
}

List<List<Vec2>> TextFitWatch::shownPointers()
{
    // The drop of the pointer's picture, 160 by 220 and drawn downward: its point, and its head of radius 60 about
    // (80, 70), from where its left side meets it, over the top, to where its right side does; its outline stands a
    // few units out.
    static const List<Vec2> drop = [] {
        List<Vec2> outline{{80, 206}};
        for (int step = 0; step <= 12; ++step) {
            const float radians = (154 + 232.0f * static_cast<float>(step) / 12) * 3.14159265f / 180;
            outline.push_back({80 + 64 * std::cos(radians), 70 + 64 * std::sin(radians)});
        }
        for (Vec2& point : outline)
            point = {point.x / 160, point.y / 220};
        return outline;
    }();
    List<List<Vec2>> pointers;
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (!root->isActive() || root->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<Sprite>& sprite : root->componentsInChildren<Sprite>()) {
            const Ref<Camera> camera =
                sprite->isEnabled() && sprite->color().a > 0 && sprite->spriteName().starts_with("art/wheel_pointer")
                ? cameraDrawing(*sprite->sceneObject())
                : nullptr;
            if (!camera)
                continue;
            const OnScreen screen{camera, sprite->transform()};
            const Rect rect = sprite->localRect();
            List<Vec2> drawn;
            for (const Vec2& point : drop) {
                drawn.push_back(screen.point({rect.xMin() + point.x * (rect.xMax() - rect.xMin()),
                    rect.yMax() - point.y * (rect.yMax() - rect.yMin()), 0}));
            }
            pointers.push_back(std::move(drawn));
        }
    }
    return pointers;
}

void TextFitWatch::lookAtScreen()
{
    {
        const List<Ref<Sprite>> frames = looksAtFrames ? shownFrames() : List<Ref<Sprite>>{};
        const List<List<Vec2>> pointers = readsWheelPrizes ? shownPointers() : List<List<Vec2>>{};
        for (const Ref<Label>& label : shownLabels()) {
            const Ref<SceneObject> object = label->sceneObject();
            if (const std::optional<std::string> wrap =
                    figureSplitIn(label->processedText(), isWrittenOneCharacterALine(object)))
                note(placeOf(object), "breaks a figure between its lines: " + *wrap);
            if (label->shrinkToFit)
                lookAtShrinking(object, label->text(), label->laidOutFontSize() / label->naturalFontSize());
            if (platform::column::isColumn(label->text()))
                lookAtColumn(object, label->text(), drawnCharactersOf(*label, cameraDrawing(*object)));
            else
                lookAtUprightness(object, label->text());
            if (readsWheelPrizes && object->componentInParents<WheelSliceLabels>())
                lookAtThePointers(label, pointers);
            const Vec2 printed = label->relativeSize() * std::abs(label->size().y);
            if (label->lineWidth < 0 || label->lineHeight < 0)
                note(placeOf(object),
                    formatText("\"{0}\" has a box {1} by {2}, too small to hold it: nothing shrinks it to fit",
                        label->text(), label->lineWidth, label->lineHeight));
            if (label->lineWidth > 0 && printed.x > static_cast<float>(label->lineWidth) * BOX_SLACK)
                note(placeOf(object),
                    formatText("\"{0}\" is {1} wide in a box {2} wide", label->text(), std::lround(printed.x),
                        label->lineWidth));
            if (label->lineHeight > 0 && printed.y > static_cast<float>(label->lineHeight) * BOX_SLACK)
                note(placeOf(object),
                    formatText("\"{0}\" is {1} high in a box {2} high", label->text(), std::lround(printed.y),
                        label->lineHeight));
            if (looksAtFrames)
                lookAtItsFrame(label, frames);
        }
        if (readsWheelPrizes)
            lookAtWheelPrizes();
        for (const Ref<RichText>& text : shownRichTexts()) {
            const Ref<SceneObject> object = text->sceneObject();
            if (const std::optional<std::string> wrap =
                    figureSplitIn(shownLinesOf(*text), isWrittenOneCharacterALine(object)))
                note(placeOf(object),
                    "breaks a figure between its lines: " + *wrap + " in \"" + text->plainText() + "\"");
            if (text->autoSize)
                lookAtShrinking(object, text->plainText(), text->fontSize() / text->largestFontSize());
            if (platform::column::isColumn(text->text()))
                lookAtColumn(object, text->plainText(), drawnCharactersOf(*text, cameraDrawing(*object)));
            else
                lookAtUprightness(object, text->plainText());
            const Vec2 box = text->boxSize;
            const Vec3 printed = text->bounds().size;
            // A box laid out narrower than its margins, as a readout narrower than the room around its figure, holds
            // nothing: the layout takes it for no box at all and the text stands at its full size.
            if (box.x < 0 || box.y < 0)
                note(placeOf(object),
                    formatText("\"{0}\" has a box {1} by {2}, too small to hold it: nothing shrinks it to fit",
                        text->plainText(), std::lround(box.x), std::lround(box.y)));
            if ((box.x > 0 && printed.x > box.x * BOX_SLACK) || (box.y > 0 && printed.y > box.y * BOX_SLACK))
                note(placeOf(object),
                    formatText("\"{0}\" is {1} by {2} in a box {3} by {4}", text->plainText(), std::lround(printed.x),
                        std::lround(printed.y), std::lround(box.x), std::lround(box.y)));
        }
    }
}

std::optional<std::string> TextFitWatch::columnFault(const std::string& text, const List<DrawnCharacter>& drawn)
{
    const std::string shownText = join(charactersOf(text), "");
    for (const DrawnCharacter& character : drawn) {
        const float lean = std::abs(std::atan2(-character.up.x, character.up.y)) * 180 / 3.14159265f;
        if (character.up.length() > 0 && lean > COLUMN_LEAN)
            return formatText("\"{0}\" written a character a line stands its characters turned {1} degrees", shownText,
                std::lround(lean));
    }
    if (drawn.count() < 2)
        return std::nullopt;
    const Vec2 run = drawn.back().middle - drawn.front().middle;
    if (platform::column::readsInOrder(-run, COLUMN_ORDER_SLACK)) {
        if (const std::optional<int> apart = firstOutOfPiece(drawn))
            return formatText("\"{0}\" written a character a line stands in pieces: its \"{1}\" is neither below its "
                              "\"{2}\" nor beside it",
                shownText, drawn[*apart].character, drawn[*apart - 1].character);
        return std::nullopt;
    }
    // Read as a player reads it: a steep column from the top down, any other from left to right.
    const bool isSteep = std::abs(run.x) <= platform::column::STEEP * run.length();
    List<DrawnCharacter> read = drawn;
    std::ranges::stable_sort(read, {}, [&](const DrawnCharacter& c) { return isSteep ? -c.middle.y : c.middle.x; });
    std::string seen;
    for (const DrawnCharacter& character : read)
        seen += character.character;
    return formatText(
        "\"{0}\" written a character a line reads \"{1}\", from its last character to its first", shownText, seen);
}

void TextFitWatch::lookAtColumn(
    const Ref<SceneObject>& object, const std::string& text, const List<DrawnCharacter>& drawn)
{
    if (!hasDigit(text))
        return;
    if (const std::optional<std::string> fault = columnFault(text, drawn))
        note(placeOf(object), *fault);
}

std::optional<int> TextFitWatch::readsAsOneWith(const List<DrawnPrize>& prizes, int which, float digitPixels)
{
    const DrawnPrize& prize = prizes[which];
    const auto apart = [](float a, float b) { return std::abs(std::remainder(a - b, 2 * 3.14159265f)); };
    const auto isOwn = [&](int other) { return apart(prizes[other].spoke, prize.spoke) <= 0.03f; };
    // A digit's width, as its characters step from one to the next where two stand side by side.
    float digit = 0;
    for (int i = 1; i < prize.characters.count(); ++i) {
        const Vec2 step = prize.characters[i].middle - prize.characters[i - 1].middle;
        if (std::abs(step.y) < prize.characters[i].up.length() / 2 && std::abs(step.x) > 0)
            digit = digit > 0 ? std::min(digit, std::abs(step.x)) : std::abs(step.x);
    }
    if (digit <= 0)
        digit = digitPixels;
    const auto isLevel = [](const DrawnCharacter& a, const DrawnCharacter& b) {
        return std::abs(a.middle.y - b.middle.y) < std::max(a.up.length(), b.up.length()) / 2;
    };
    // From each end of each of its lines, the characters that read on from it: each next one on its level, not its own,
    // standing so that the room between the two is less than a digit.
    for (const DrawnCharacter& end : prize.characters) {
        for (const float way : {-1.0f, 1.0f}) {
            const bool isAnEnd = std::ranges::none_of(prize.characters, [&](const DrawnCharacter& mine) {
                return isLevel(mine, end) && (mine.middle.x - end.middle.x) * way > 0;
            });
            if (!isAnEnd)
                continue;
            DrawnCharacter at = end;
            for (int steps = 0; steps < 8; ++steps) {
                std::optional<int> nearest;
                float nearestOff = 0;
                DrawnCharacter next;
                for (int other = 0; other < prizes.count(); ++other) {
                    if (isOwn(other))
                        continue;
                    for (const DrawnCharacter& theirs : prizes[other].characters) {
                        const float off = (theirs.middle.x - at.middle.x) * way;
                        if (off > 0 && isLevel(theirs, at) && (!nearest || off < nearestOff)) {
                            nearest = other;
                            nearestOff = off;
                            next = theirs;
                        }
                    }
                }
                // Characters a digit's width apart, middle to middle, touch; with as much again between them they
                // read apart.
                if (!nearest || nearestOff - digit >= digit)
                    break;
                if (prizes[*nearest].liesAcross)
                    return nearest;
                at = next;
            }
        }
    }
    return std::nullopt;
}

float TextFitWatch::smallestWheelPrizePixels()
{
    return SMALLEST_WHEEL_PRIZE_SHARE * static_cast<float>(Screen::height());
}

namespace {

/// A wheel's face, the ring inside which its prizes begin (0 where it keeps none), and the prizes on its slices.
struct ShownWheel {
    Ref<Transform> face;
    float prizesBeginAt = 0;
    List<Ref<Label>> labels;
    List<Ref<RichText>> texts;
};

/// Every wheel shown: the kit's, and the feature wheels that write their prizes themselves, each value in a rich text
/// on the wheel it turns with or in a label of the dialog's own.
List<ShownWheel> shownWheels()
{
    List<ShownWheel> wheels;
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (!root->isActive() || root->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<WheelSliceLabels>& wheel : root->componentsInChildren<WheelSliceLabels>()) {
            // A big slice laid over a wedge writes the prize that takes over the wedge's own.
            List<Ref<Label>> labels = wheel->prizes();
            for (const Ref<BigSliceWedge>& wedge : wheel->sceneObject()->componentsInChildren<BigSliceWedge>())
                labels.push_back(wedge->label);
            wheels.push_back({wheel->transform(), wheel->prizesBeginAt(), labels, {}});
        }
        // A triple wheel's values, each on its own wheel.
        for (const Ref<DtwText>& value : root->componentsInChildren<DtwText>()) {
            const Ref<Transform> face = value->transform()->parent();
            if (!face || !value->valueLabel)
                continue;
            const auto same = std::ranges::find_if(wheels, [&](const ShownWheel& w) { return w.face == face; });
            if (same == wheels.end())
                wheels.push_back({face, 0, {}, {value->valueLabel}});
            else
                same->texts.push_back(value->valueLabel);
        }
        // The path's wheel of multipliers, on its final wheel and beside a challenge's progress.
        List<Ref<SceneObject>> pathWheels;
        for (const Ref<PTRWheelDialog>& dialog : root->componentsInChildren<PTRWheelDialog>())
            pathWheels.push_back(dialog->sceneObject());
        for (const Ref<PTRChallengeProgressDialog>& dialog : root->componentsInChildren<PTRChallengeProgressDialog>())
            pathWheels.push_back(dialog->sceneObject());
        for (const Ref<SceneObject>& dialog : pathWheels) {
            if (const Ref<SceneObject> face = dialog->find("Sizer/Wheel/Face"))
                wheels.push_back({face->transform(), 0, {}, face->componentsInChildren<RichText>()});
        }
        for (const Ref<BuyCreditsMultiplierDialog>& dialog : root->componentsInChildren<BuyCreditsMultiplierDialog>()) {
            if (!dialog->wheelWedgeLabels.empty() && dialog->wheelWedgeLabels.front())
                wheels.push_back(
                    {dialog->wheelWedgeLabels.front()->transform()->parent(), 0, dialog->wheelWedgeLabels, {}});
        }
    }
    return wheels;
}

} // namespace

List<TextFitWatch::WheelPrize> TextFitWatch::shownWheelPrizes()
{
    struct Drawn {
        WheelPrize prize;
        List<DrawnCharacter> characters;
        Vec2 middle;
        float spoke = 0;
    };
    // A prize stands where its characters stand, and reads upright only while none of them leans.
    const auto placeByCharacters = [](Drawn& one) {
        Vec2 middle;
        for (const DrawnCharacter& character : one.characters) {
            middle += character.middle / static_cast<float>(one.characters.count());
            const float lean = std::abs(std::atan2(-character.up.x, character.up.y)) * 180 / 3.14159265f;
            if (character.up.length() > 0 && lean > COLUMN_LEAN)
                one.prize.isUpright = false;
        }
        one.middle = middle;
        one.prize.middle = middle;
    };
    List<WheelPrize> prizes;
    for (const ShownWheel& wheel : shownWheels()) {
        const Ref<Camera> camera =
            wheel.face->sceneObject()->isActive() ? cameraDrawing(*wheel.face->sceneObject()) : nullptr;
        if (!camera)
            continue;
        const Ref<Transform> face = wheel.face;
        const Vec2 hub = camera->worldToScreenPoint(face->position()).xy();
        // The wheel keeps a row and its groups inside the ring where the prizes begin; a column stands on its
        // spoke as its layout lays it, and may begin a little past the ring.
        const float rim = wheel.prizesBeginAt > 0
            ? (camera->worldToScreenPoint(face->toWorld({wheel.prizesBeginAt, 0, 0})).xy() - hub).length()
            : std::numeric_limits<float>::infinity();
        List<Drawn> drawn;
        for (const Ref<RichText>& text : wheel.texts) {
            const Ref<SceneObject> object = text ? text->sceneObject() : nullptr;
            if (!object || !text->isEnabled() || !object->isActive() || text->alpha() <= 0
                || !hasDigit(text->plainText()) || cameraDrawing(*object) != camera)
                continue;
            Drawn one{{placeOf(object), join(charactersOf(text->plainText()), "")}, drawnCharactersOf(*text, camera)};
            if (one.characters.empty())
                continue;
            // A rich text draws a column's characters upright where they stand, in one level row once it lies
            // across, lowered there as a wheel fits it to its slice; its size of letters is its font size.
            const Ref<Transform> at = text->transform();
            const Vec2 up =
                (camera->worldToScreenPoint(at->toWorld({0, 1, 0})) - camera->worldToScreenPoint(at->toWorld({}))).xy();
            const bool isColumn = platform::column::isColumn(text->text());
            one.prize.form = !isColumn || platform::column::liesAcross(at->up().xy())
                ? (text->isGrouped() ? "groups" : "row")
                : "column";
            one.prize.scale = text->drawnScale();
            one.prize.letterPixels = text->fontSize() * up.length() * one.prize.scale;
            placeByCharacters(one);
            one.spoke = std::atan2(up.y, up.x);
            drawn.push_back(std::move(one));
        }
        for (const Ref<Label>& label : wheel.labels) {
            const Ref<SceneObject> object = label ? label->sceneObject() : nullptr;
            if (!object || !label->isEnabled() || !object->isActive() || label->alpha() <= 0 || !hasDigit(label->text())
                || cameraDrawing(*object) != camera)
                continue;
            Drawn one{{placeOf(object), join(charactersOf(label->text()), "")}, drawnCharactersOf(*label, camera)};
            if (one.characters.empty())
                continue;
            one.prize.form = label->isGrouped() ? "groups" : label->rowWidth() > 0 ? "row" : "column";
            one.prize.scale = label->drawnScale();
            // A label's own unit is its size of letters.
            const Ref<Transform> at = label->transform();
            one.prize.letterPixels =
                (camera->worldToScreenPoint(at->toWorld({0, 1, 0})) - camera->worldToScreenPoint(at->toWorld({})))
                    .xy()
                    .length()
                * one.prize.scale;
            placeByCharacters(one);
            // A prize is laid along its spoke, its top to the rim, unless it stands turned to read upright.
            Vec2 out =
                (camera->worldToScreenPoint(at->toWorld({0, 1, 0})) - camera->worldToScreenPoint(at->toWorld({}))).xy();
            if (label->isTurnedUpright())
                out = -out;
            one.spoke = std::atan2(out.y, out.x);
            drawn.push_back(std::move(one));
        }
        const auto apart = [](float a, float b) { return std::abs(std::remainder(a - b, 2 * 3.14159265f)); };
        for (Drawn& one : drawn) {
            const float letter = one.prize.letterPixels;
            // Its middle stands nearer its own spoke than any other's, a row's ends reaching past its slice's
            // edge into the room beside it as they may, where they lie over nothing; a shadow stands on the
            // prize's own spoke, a few pixels off it.
            const float middleAngle = std::atan2(one.middle.y - hub.y, one.middle.x - hub.x);
            one.prize.isInsideItsSlice = std::ranges::none_of(drawn, [&](const Drawn& other) {
                return apart(other.spoke, one.spoke) > 0.03f
                    && apart(middleAngle, other.spoke) < apart(middleAngle, one.spoke);
            });
            for (const DrawnCharacter& character : one.characters) {
                if (one.prize.form != "column" && (character.middle - hub).length() > rim + letter * 0.2f)
                    one.prize.isInsideItsSlice = false;
                for (const Drawn& other : drawn) {
                    if (&other == &one || !one.prize.liesOver.empty() || apart(other.spoke, one.spoke) <= 0.03f)
                        continue;
                    for (const DrawnCharacter& theirs : other.characters) {
                        const Vec2 d = theirs.middle - character.middle;
                        const float reach = (letter + other.prize.letterPixels) / 2;
                        // Of each, its ink: some three fifths of its size across and three quarters high.
                        if (std::abs(d.x) < 0.6f * reach && std::abs(d.y) < 0.72f * reach) {
                            one.prize.liesOver = other.prize.text;
                            break;
                        }
                    }
                }
            }
        }
        List<DrawnPrize> across;
        for (const Drawn& one : drawn)
            across.push_back({one.characters, one.spoke, one.prize.form != "column"});
        for (int i = 0; i < drawn.count(); ++i) {
            WheelPrize& prize = drawn[i].prize;
            const std::optional<int> other =
                prize.form != "column" ? readsAsOneWith(across, i, prize.letterPixels * DIGIT_SHARE) : std::nullopt;
            if (other)
                prize.readsAsOneWith = drawn[*other].prize.text;
            prizes.push_back(prize);
        }
    }
    return prizes;
}

List<std::pair<std::string, std::string>> TextFitWatch::wheelPrizeNotes()
{
    List<std::pair<std::string, std::string>> notes;
    const auto note = [&](const std::string& place, const std::string& what) { notes.push_back({place, what}); };
    const float smallest = smallestWheelPrizePixels();
    for (const WheelPrize& prize : shownWheelPrizes()) {
        if (prize.letterPixels < smallest)
            note(prize.place,
                formatText("the prize \"{0}\" is drawn {1} px high, as a {2} at {3}, under the {4} px that a wheel's "
                           "prize reads at",
                    prize.text, std::lround(prize.letterPixels * 10) / 10.0, prize.form,
                    std::lround(prize.scale * 100) / 100.0, std::lround(smallest)));
        if (!prize.isInsideItsSlice)
            note(prize.place,
                formatText("the prize \"{0}\", as a {1}, strays out of its slice", prize.text, prize.form));
        if (!prize.liesOver.empty())
            note(prize.place,
                formatText("the prize \"{0}\", as a {1}, lies over the prize \"{2}\" beside it", prize.text, prize.form,
                    prize.liesOver));
        if (!prize.readsAsOneWith.empty())
            note(prize.place,
                formatText("the prize \"{0}\", as a {1}, reads as one figure with the prize \"{2}\" beside it",
                    prize.text, prize.form, prize.readsAsOneWith));
    }
    return notes;
}

std::string TextFitWatch::wheelPrizeFaults()
{
    std::string faults;
    for (const auto& [place, what] : wheelPrizeNotes())
        faults += place + " " + what + "\n";
    return faults;
}

void TextFitWatch::lookAtWheelPrizes()
{
    for (const auto& [place, what] : wheelPrizeNotes())
        note(place, what);
}

void TextFitWatch::lookAtThePointers(const Ref<Label>& label, const List<List<Vec2>>& pointers)
{
    if (pointers.empty() || !hasDigit(label->text()))
        return;
    // A character is hidden where the pointer lies over its upper half or its middle: what shows of it then is no
    // longer the digit it is.
    for (const DrawnCharacter& drawn : drawnCharactersOf(*label, cameraDrawing(*label->sceneObject()))) {
        const Vec2 across{drawn.up.y * 0.3f, -drawn.up.x * 0.3f};
        const Vec2 top = drawn.middle + drawn.up * 0.35f;
        for (const List<Vec2>& pointer : pointers) {
            const bool isCovered = std::ranges::any_of(List<Vec2>{drawn.middle, top, top + across, top - across},
                [&](Vec2 point) { return isInside(pointer, point); });
            if (isCovered) {
                note(placeOf(label->sceneObject()),
                    formatText("the wheel's pointer lies over the \"{0}\" of the prize \"{1}\"", drawn.character,
                        join(charactersOf(label->text()), "")));
                return;
            }
        }
    }
}

bool TextFitWatch::isWrittenOneCharacterALine(const Ref<SceneObject>& object) const
{
    return std::ranges::any_of(
        writtenOneCharacterALine, [&](const std::string& place) { return endsAt(object, place); });
}

void TextFitWatch::lookAtUprightness(const Ref<SceneObject>& object, const std::string& text)
{
    const Ref<Camera> camera = hasDigit(text) ? cameraDrawing(*object) : nullptr;
    if (!camera)
        return;
    const Ref<Transform> at = object->transform();
    const Vec3 foot = camera->worldToScreenPoint(at->toWorld({0, 0, 0}));
    const Vec3 top = camera->worldToScreenPoint(at->toWorld({0, 1, 0}));
    const Vec2 up = (top - foot).xy();
    if (up.length() > 0 && up.y < -UPSIDE_DOWN * up.length())
        note(placeOf(object),
            formatText("\"{0}\" reads upside down, turned {1} degrees", text,
                std::lround(std::abs(std::atan2(-up.x, up.y)) * 180 / 3.14159265f)));
}

void TextFitWatch::lookAtShrinking(const Ref<SceneObject>& object, const std::string& text, float share)
{
    if (share < SMALLEST_SHRUNK_SHARE)
        note(placeOf(object),
            formatText("\"{0}\" shrinks to {1}% of its size to fit its box, too small to read", text,
                std::lround(share * 100)));
}

void TextFitWatch::lookAtItsFrame(const Ref<Label>& label, const List<Ref<Sprite>>& frames)
{
    const Ref<SceneObject> object = label->sceneObject();
    const Bounds printed = worldRectOf(*label);
    if (printed.size.x <= 0 || printed.size.y <= 0)
        return;
    // A panel that clips it cuts off what passes its edge, although the text may fit its own box.
    if (const Ref<Panel> panel = label->panel()) {
        DrawStyle style;
        panel->applyTo(style);
        if (style.clip && style.clip->contains(printed.center.xy()) && reachOut(printed, *style.clip) > 0) {
            note(placeOf(object),
                formatText("\"{0}\" reaches {1}% of its size out of the panel that clips it", label->text(),
                    percentOut(printed, *style.clip)));
            return;
        }
    }
    // The smallest card or panel that it is laid over, beside it or beside a group that holds it.
    std::optional<Bounds> frame;
    for (const Ref<Sprite>& sprite : frames) {
        if (sprite->sceneObject()->layer() != object->layer() || sprite->sceneObject() == object)
            continue;
        const Ref<Transform> parent = sprite->transform()->parent();
        if (!parent || !isBesideOrAbove(parent, label->transform()))
            continue;
        const Bounds drawn = worldRectOf(*sprite);
        if (!flat(drawn).contains(printed.center.xy()))
            continue;
        if (!frame || drawn.size.x * drawn.size.y < frame->size.x * frame->size.y)
            frame = drawn;
    }
    if (frame && reachOut(printed, flat(*frame)) > 0)
        note(placeOf(object),
            formatText("\"{0}\" reaches {1}% of its size past the card it is laid on", label->text(),
                percentOut(printed, flat(*frame))));
}

} // namespace casino
