/*
 * Gathers the texts in view, with the screen box of each drawn letter, then compares them pair by
 * pair and notes the pairs whose letters cover one another by more than a slack. Labels and rich
 * texts have a loop each, but share the same steps: begin appends an entry, addLetter fills it,
 * and finish either drops it or works out its whole box and its typical letter height. The pairs
 * are judged only after both loops, so a label can be matched against a rich text. Letters are
 * clipped in the world and then projected, so the sizes compared are in pixels.
 */
#include "tests/support/TextOverlapWatch.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace casino {

namespace {

/// A text as the player sees it: the screen's box of each letter drawn, and the box round them all.
struct DrawnText {
    Ref<SceneObject> object;
    std::string text;
    Ref<Panel> panel;
    List<Rect> letters;
    Rect all;
    float letterHeight = 0;
};

/// The nearest panel that holds the object, which it is drawn with.
Ref<Panel> panelOf(const Ref<SceneObject>& object)
{
    // The walk starts at the object itself, so a panel of its own comes before one further up.
    // With none up to the root the result is null, and two texts without a panel later count as
    // being on the same one.
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        if (const Ref<Panel> panel = at->sceneObject()->component<Panel>())
            return panel;
    }
    return nullptr;
}

/// The clip of the panel that the object is drawn with, in the world, if it clips.
std::optional<Rect> clipOf(const Ref<Panel>& panel)
{
    if (!panel)
        return std::nullopt;
    DrawStyle style;
    panel->applyTo(style);
    return style.clip;
}

std::optional<Rect> intersection(const Rect& a, const Rect& b)
{
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::min(a.xMax(), b.xMax());
    const float yMax = std::min(a.yMax(), b.yMax());
    // Boxes that merely touch share nothing: spans of 0 to 10 and 10 to 20 give 10 for both xMin
    // and xMax. A box that is returned therefore has a width and a height above zero.
    if (xMax <= xMin || yMax <= yMin)
        return std::nullopt;
    return Rect::between({xMin, yMin}, {xMax, yMax});
}

/// Adds a letter drawn at the four corners of the text's own space, as far as its panel's clip lets it show.
void addLetter(DrawnText& drawn, const Camera& camera, const Transform& at, const std::optional<Rect>& clip,
    const std::array<Vec3, 4>& corners)
{
    // Starts as a box of no size at the first corner, so that the world's origin is not drawn in.
    // A turned letter ends up with the upright box around it.
    Bounds world{at.toWorld(corners[0]), {}};
    for (const Vec3& corner : corners)
        world.include(at.toWorld(corner));
    Rect flat = Rect::between(world.min().xy(), world.max().xy());
    // The clip is in world units, so the cut has to come before the projection. A letter wholly
    // outside the clip is left out, and one partly outside keeps just the part that shows.
    if (clip) {
        const std::optional<Rect> shown = intersection(flat, *clip);
        if (!shown)
            return;
        flat = *shown;
    }
    // The corners all take the depth of the letter's middle, and the screen's z is set to 0 so
    // that x and y alone make the box.
    Bounds screen{camera.worldToScreenPoint({flat.xMin(), flat.yMin(), world.center.z}).withZ(0), {}};
    for (const Vec2 corner :
        {Vec2{flat.xMax(), flat.yMin()}, Vec2{flat.xMin(), flat.yMax()}, Vec2{flat.xMax(), flat.yMax()}})
        screen.include(camera.worldToScreenPoint({corner.x, corner.y, world.center.z}).withZ(0));
    const Rect letter = Rect::between(screen.min().xy(), screen.max().xy());
    // Less than a pixel either way is nothing that a player could see.
    if (letter.width < 1 || letter.height < 1)
        return;
    drawn.letters.push_back(letter);
}

} // namespace

void TextOverlapWatch::lookAtScreen()
{
    List<DrawnText> texts;
    // Gives null for a text that is not to be read; finish may follow only when it gave an entry,
    // since finish works on the last one in the list. The pointer is into the list, so it is used
    // no longer than until the next text is added.
    const auto begin = [&](const Ref<SceneObject>& object, const std::string& text, float alpha,
                           bool isDrawn) -> DrawnText* {
        // The text's own alpha and the panels' are multiplied: 0.5 under 0.3 makes 0.15, which is
        // below 0.2, so that text is skipped.
        if (!isDrawn || text.find_first_not_of(" \n\r\t") == std::string::npos
            || alpha * panelAlpha(object) < SHOWN_ALPHA)
            return nullptr;
        texts.push_back({object, text, panelOf(object), {}, {}, 0});
        return &texts.back();
    };
    const auto finish = [&] {
        DrawnText& drawn = texts.back();
        // An entry without letters has to go before the lines below, which need a first letter and
        // a middle height.
        if (drawn.letters.empty()) {
            texts.pop_back();
            return;
        }
        List<float> heights;
        drawn.all = drawn.letters.front();
        for (const Rect& letter : drawn.letters) {
            drawn.all =
                Rect::between({std::min(drawn.all.xMin(), letter.xMin()), std::min(drawn.all.yMin(), letter.yMin())},
                    {std::max(drawn.all.xMax(), letter.xMax()), std::max(drawn.all.yMax(), letter.yMax())});
            heights.push_back(letter.height);
        }
        std::ranges::sort(heights);
        // The middle height, so that a comma or a clipped letter hardly moves the slack. With an
        // even count it is the upper of the two: of 4, 10, 11 and 12, index 2 gives 11.
        drawn.letterHeight = heights[heights.count() / 2];
    };
    for (const Ref<Label>& label : shownLabels()) {
        const Ref<SceneObject> object = label->sceneObject();
        const Ref<Camera> camera = cameraDrawing(*object);
        if (!camera)
            continue;
        DrawnText* drawn = begin(object, label->text(), label->color().a, label->isEnabled());
        if (!drawn)
            continue;
        // The first quads that a label fills are its letters, before any shadow, outline or picture.
        int letters = 0;
        for (const char32_t character : toUtf32(label->processedText())) {
            if (character != U'\n' && character != U'\r' && character != U' ')
                ++letters;
        }
        WidgetGeometry geometry;
        label->fill(geometry);
        const std::optional<Rect> clip = clipOf(drawn->panel);
        // Both counts bound the loop: the letters keep out the quads of shadows and pictures, and
        // the quad count keeps the index in range when fewer quads were filled.
        for (int i = 0; i < std::min(letters, geometry.quadCount()); ++i) {
            const WidgetGeometry::Quad quad = geometry.quad(i);
            addLetter(*drawn, *camera, *label->transform(), clip,
                {quad[0].position, quad[1].position, quad[2].position, quad[3].position});
        }
        finish();
    }
    for (const Ref<RichText>& text : shownRichTexts()) {
        const Ref<SceneObject> object = text->sceneObject();
        const Ref<Camera> camera = cameraDrawing(*object);
        if (!camera)
            continue;
        DrawnText* drawn = begin(object, text->plainText(), text->alpha(), text->isEnabled());
        if (!drawn)
            continue;
        const List<Vec3> vertices = text->drawnVertices();
        const std::optional<Rect> clip = clipOf(drawn->panel);
        for (const CharacterInfo& info : text->characters()) {
            // A letter takes four vertices from its index on. With 8 vertices, index 4 passes
            // because 7 is below 8, and index 5 is skipped.
            if (!info.isVisible || info.character == " " || info.vertexIndex + 3 >= vertices.count())
                continue;
            addLetter(*drawn, *camera, *text->transform(), clip,
                {vertices[info.vertexIndex], vertices[info.vertexIndex + 1], vertices[info.vertexIndex + 2],
                    vertices[info.vertexIndex + 3]});
        }
        finish();
    }
    for (int i = 0; i < texts.count(); ++i) {
        for (int j = i + 1; j < texts.count(); ++j) {
            const DrawnText& a = texts[i];
            const DrawnText& b = texts[j];
            const std::optional<Rect> shared = intersection(a.all, b.all);
            // Cheap tests come first, and this is also where an empty shared box is turned away,
            // before its size is read below.
            if (a.panel != b.panel || a.object->layer() != b.object->layer() || !shared)
                continue;
            // The same words laid mostly over themselves are one text drawn with its shadow, outline or glow.
            const float smaller = std::min(a.all.width * a.all.height, b.all.width * b.all.height);
            // Take the same words in two boxes of 100 by 20, one moved by 2 pixels both ways: they
            // share 98 * 18 = 1764 of 2000, over half, so they are passed over. Side by side with
            // 10 pixels in common they share 200, and are judged.
            if (a.text == b.text && shared->width * shared->height > COPY_SHARE * smaller)
                continue;
            // With letters 30 and 20 pixels high the slack is 0.2 * 20 = 4. An overlap of 6 by 12
            // is over it both ways and counts as 6, its smaller side; one of 3 by 12 does not
            // count.
            const float slack = SLACK * std::min(a.letterHeight, b.letterHeight);
            float worst = 0;
            for (const Rect& one : a.letters) {
                for (const Rect& other : b.letters) {
                    if (const std::optional<Rect> over = intersection(one, other);
                        over && over->width > slack && over->height > slack)
                        worst = std::max(worst, std::min(over->width, over->height));
                }
            }
            if (worst <= 0)
                continue;
            // Ordered by path, so that a pair is noted in the same words whichever of the two was
            // gathered first.
            const auto& [first, second] = a.object->path() < b.object->path() ? std::pair{&a, &b} : std::pair{&b, &a};
            note(first->object->path() + " & " + second->object->path(),
                formatText("\"{0}\" runs {1} px into \"{2}\"", first->text, std::lround(worst), second->text));
        }
    }
}

} // namespace casino
