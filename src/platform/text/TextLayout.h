#pragma once

#include "platform/math/Rect.h"
#include "platform/text/Glyph.h"
#include "platform/text/StyledText.h"

namespace platform {

class Font;

/// How a text is to be set. Lengths are in the unit of `fontSize`, and a limit of 0 is no limit.
struct TextFormat {
    float fontSize = 1;
    float maxWidth = 0;
    float maxHeight = 0;
    int maxLines = 0;
    bool wraps = true;
    bool kerning = true;
    /// 0 is left, 0.5 centred and 1 right.
    float alignment = 0;
    /// These three are in font sizes.
    float characterSpacing = 0;
    float lineSpacing = 0;
    float paragraphSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    const Glyph* glyph = nullptr;
    TextStyle style;
    float size = 0;
    /// Where the glyph's pen stands on the baseline.
    Vec2 pen;
    /// The stretch of the line that the character takes up.
    float start = 0;
    float end = 0;
    int line = 0;

    /// With the layout's origin at that point.
    Rect ink(Vec2 origin) const;
};

struct PlacedLine {
    int first = 0;
    int end = 0; ///< One past its last character, trailing spaces and the line break included.
    int visibleEnd = 0;
    float width = 0;
    float height = 0;
    float top = 0;
    float baseline = 0;
};

/// A text set in lines. They hang down from y = 0 and are aligned to x = 0.
///
/// A line is one font size high with its capitals in the middle, whatever the font's own measures say, so that a
/// caption sits in the centre of its button in any font.
///
/// A figure written a character a line is set as a figure is read: its separators take a short line of their own, and
/// where it has none, its digits stand in groups of three from the last, most of a digit apart, as grouping would put
/// them.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(const StyledText& text, Font& font, const TextFormat& format);

    /// The largest whole font size down to `smallest` at which the text keeps within the format's limits.
    static float fittingSize(const StyledText& text, Font& font, TextFormat format, float smallest);

    bool fits(const TextFormat& format) const;
    /// Drops the lines beyond the format's height and line count, but never the first.
    void truncate(const TextFormat& format);
    /// Without markup, and with a line break wherever the text wrapped.
    std::string wrappedText() const;

    List<PlacedCharacter> characters;
    List<PlacedLine> lines;
    Vec2 size;

private:
    void measureCharacters(const StyledText& text, Font& font, const TextFormat& format);
    int findLineEnd(int first, const TextFormat& format);
    void addLine(int first, int end, Font& font, const TextFormat& format);
    void findFigureColumn(Font& font, const TextFormat& format);

    bool hasSplitWord = false;
    /// For a figure in a column, how many digits it has and whether separators group them; 0 digits for any other text.
    int columnDigits = 0;
    bool isColumnGrouped = false;
    /// What an ungrouped figure's column adds to the step between its lines, in line heights, within a group of three
    /// and from one group to the next.
    float innerStep = 0;
    float groupStep = 0;
};

} // namespace platform
