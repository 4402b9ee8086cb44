#include "tests/support/TextFitWatch.h"

#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

#include <cmath>

namespace casino {

namespace {

/// A laid-out text may pass its box by this share, as glyphs' edges do.
constexpr float BOX_SLACK = 1.04f;

bool isFigure(char c)
{
    return (c >= '0' && c <= '9') || c == ',' || c == '.';
}

bool isDigit(const std::string& character)
{
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

/// The first place in `shown` where a line breaks inside a figure that `written` does not break there, as "12,\n500".
std::optional<std::string> wrapInsideFigure(const std::string& written, const std::string& shown)
{
    for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 1)) {
        size_t from = at;
        while (from > 0 && isFigure(shown[from - 1]))
            --from;
        size_t to = at + 1;
        while (to < shown.size() && isFigure(shown[to]))
            ++to;
        const std::string before = shown.substr(from, at - from);
        const std::string after = shown.substr(at + 1, to - at - 1);
        const bool hasDigitBothSides = before.find_first_of("0123456789") != std::string::npos
            && after.find_first_of("0123456789") != std::string::npos;
        if (hasDigitBothSides && written.find(before + "\n" + after) == std::string::npos)
            return before + "|" + after;
    }
    return std::nullopt;
}

std::string placeOf(const Ref<SceneObject>& object)
{
    return object->path();
}

} // namespace

void TextFitWatch::lookAtScreen()
{
    {
        for (const Ref<Label>& label : shownLabels()) {
            const Ref<SceneObject> object = label->sceneObject();
            if (const std::optional<std::string> wrap = wrapInsideFigure(label->text(), label->processedText()))
                note(placeOf(object), "wraps a figure between its lines: " + *wrap);
            const Vec2 printed = label->relativeSize() * std::abs(label->size().y);
            if (label->lineWidth > 0 && printed.x > static_cast<float>(label->lineWidth) * BOX_SLACK)
                note(placeOf(object),
                    formatText("\"{0}\" is {1} wide in a box {2} wide", label->text(), std::lround(printed.x),
                        label->lineWidth));
            if (label->lineHeight > 0 && printed.y > static_cast<float>(label->lineHeight) * BOX_SLACK)
                note(placeOf(object),
                    formatText("\"{0}\" is {1} high in a box {2} high", label->text(), std::lround(printed.y),
                        label->lineHeight));
        }
        for (const Ref<RichText>& text : shownRichTexts()) {
            const Ref<SceneObject> object = text->sceneObject();
            // Two digits side by side in the text, laid out on two lines, with no break of its own between them.
            const List<CharacterInfo>& characters = text->characters();
            for (int i = 1; i < characters.count(); ++i) {
                const CharacterInfo& before = characters[i - 1];
                const CharacterInfo& after = characters[i];
                if (isDigit(before.character) && isDigit(after.character) && before.isVisible && after.isVisible
                    && std::abs(before.baseline - after.baseline) > 0.01f) {
                    note(placeOf(object), "wraps a figure between its lines in \"" + text->plainText() + "\"");
                    break;
                }
            }
            const Vec2 box = text->boxSize;
            const Vec3 printed = text->bounds().size;
            if ((box.x > 0 && printed.x > box.x * BOX_SLACK) || (box.y > 0 && printed.y > box.y * BOX_SLACK))
                note(placeOf(object),
                    formatText("\"{0}\" is {1} by {2} in a box {3} by {4}", text->plainText(), std::lround(printed.x),
                        std::lround(printed.y), std::lround(box.x), std::lround(box.y)));
        }
    }
}

} // namespace casino
