#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class RichText;
} // namespace platform

namespace casino {

/// Gives the prizes written on a wheel's slices one size: the one at which the longest figure that the wheel can show
/// fits its slice at the highest bet that the player can choose. So no prize reads smaller than a lesser one beside
/// it, and the wheel reads at any bet as it does at the highest. A prize that stands as a row as the wheel turns keeps
/// within its slice.
class WheelSliceLabels : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<WheelSliceLabels>& type);

    /// The text, on one line, that keeps room for the longest that any of `texts` may come to at `betRatio` times the
    /// bet that they were written at: a figure, written a character a line or not, grows with the bet, and its room is
    /// its digits at their widest, grouped as it is grouped; any other text keeps room for as many digits as it has
    /// characters.
    static std::string roomAtBet(const List<std::string>& texts, double betRatio);
    /// `room` written a character a line, or on one line as it is.
    static std::string roomFor(const std::string& room, bool isColumn);

    /// How much lighter the lighter of two colours is than the other, as the eye sees them: from 1, the same, to 21,
    /// white on black.
    static float contrast(Color one, Color other);
    /// A figure reads on its slice from this contrast on, as large letters do.
    static constexpr float READABLE_CONTRAST = 3.0f;
    /// The figure's colour and its outline's on a slice of `slice`: the label's own, unless the figure would stand
    /// fainter than `READABLE_CONTRAST` on it and its outline's colour stands out more, when the two change places.
    static std::pair<Color, Color> figureColorsOn(Color slice, Color figure, Color outline);

    /// How many times the bet played the highest bet that the player can choose is; 1 away from a machine.
    static double highestBetRatio();

    /// Between a row and a prize beside it stays this much of a letter's height.
    static constexpr float ROW_GAP = 0.3f;
    /// Between a row and another row level with it, or a column that has another row level with it beyond, stays this
    /// much: a digit's width and a little, so that the two rows, with the column's digit between them or none, read as
    /// two figures and not one.
    static constexpr float READ_APART = 1.5f;
    /// A row is lowered no further than this share of its size, which still reads.
    static constexpr float SMALLEST_ROW_SCALE = 0.45f;
    /// Where a figure that lies across would be lowered under this share of its size in one row, as one of eight digits
    /// on a wheel of sixteen at 45 degrees is to specks, the wheel sets every figure that lies across in its groups,
    /// one row under another, which stand larger on a narrow slice and as far out on their spokes as the ring where the
    /// prizes begin lets them. Once it does, it sets them in one row again only where the rows would stand larger by
    /// `GROUPED_MARGIN`, so that the prizes of a wheel on the edge as it turns do not flicker.
    static constexpr float GROUPED_BELOW_SCALE = 0.95f;
    static constexpr float GROUPED_MARGIN = 1.05f;
    /// Kept a digit from the rows that would read on into it, as most wheels' rows either side of their top column are,
    /// a row loses a little of its size; where that leaves its letters drawn smaller than this share of the screen's
    /// height, too small to read, the wheel sets its groups as well.
    static constexpr float SMALLEST_READ_SHARE = 0.0275f;
    /// The height of a figure's digits, as a share of their size of letters.
    static constexpr float INK_HEIGHT = 0.75f;
    /// Whether the wheel sets its figures that lie across in their groups, where the figure lowered most in one row
    /// would stand at `mostLoweredRow` of its size, and the smallest, kept a digit from the rows that would read on
    /// into it, would be drawn `smallestKeptApart` of the screen's height high.
    static bool setsInGroups(float mostLoweredRow, float smallestKeptApart, bool isInGroupsNow);

    /// Where a prize stands on the screen: its middle, and half its width and height; for a column, each character's,
    /// and from its middle to its last character's along its spoke.
    struct Box {
        Vec2 middle;
        float halfWidth = 0;
        float halfHeight = 0;
        Vec2 along;
    };
    /// The share of its laid size at which a prize set in a row, `row` at that size, clears the prizes beside it that
    /// stand level with it, its own shadow aside, and keeps within `rimRoom` of its middle either way, where the ring
    /// that the prizes begin at lets it; never below `SMALLEST_ROW_SCALE`. Of `others`, a row has no `along`. Without
    /// `keepsRowsApart` it keeps only `ROW_GAP` from each of them, as a wheel tells whether a row would be lowered past
    /// reading in one line at all; the digit that it keeps from the rows that would read on into it, as most wheels'
    /// rows either side of their top column do, costs a row little of its size.
    static float rowScaleBeside(const Box& row, const List<Box>& others, float rimRoom, bool keepsRowsApart = true);
    /// The share of their laid sizes at which two prizes lowered alike about their middles, as a wheel lowers the
    /// figures that it sets in groups, stand clear of each other across or up, `gap` apart; at most 1.
    static float scaleApart(const Box& one, const Box& other, float gap);

    /// The labels of the slices' prizes, shadows among them where the wheel has any.
    const List<Ref<Label>>& prizes() const { return labels; }
    /// The rich texts below it that write the slices' prizes and are shown now, of a wheel whose prizes are made as it
    /// plays; where they lie across they are fitted as the labels are, in a row or in their groups, and otherwise keep
    /// the size that they were given.
    List<Ref<RichText>> shownTexts() const;
    /// The radius of the ring at which the prizes begin, in the face's own units; 0 where it is not given.
    float prizesBeginAt() const { return prizesFrom; }
    /// The slices' colours by turns, each "#rrggbb", for a wheel that shows one of several faces.
    void setSliceColors(std::string colors) { sliceColors = std::move(colors); }

protected:
    void update() override;
    void lateUpdate() override;

private:
    /// A prize that stands as a row across the screen may run, on a narrow slice, into the prizes beside it that stand
    /// level with it, or past the ring that the prizes begin at: it is lowered, as it turns, to the room that it has.
    void fitRowsToTheirSlices();
    /// Gives each prize the colours that read on its slice.
    void colorForTheirSlices();
    /// Gives each rich text that writes a prize the colours that read on the slice that it stands on.
    void colorTextsForTheirSlices();
    List<Color> colorsOfSlices() const;

    /// The radius of the ring at which the prizes begin, in the face's own units; 0 leaves the rows unbounded by it.
    float prizesFrom = 0;

    List<Ref<Label>> labels;
    /// The name of the rich texts below it that write the prizes, where the wheel's game writes them as it plays, as
    /// the triple wheels of the daily bonus do.
    std::string textsNamed;
    /// The slices' colours by turns, each "#rrggbb", as the face is painted: the prize of the slice named SliceN
    /// stands on the Nth. A rich text of `textsNamed` stands on the slice that its place about the wheel lies in, the
    /// slices as many as the colours, the first centred at the top and the others clockwise from it. Empty leaves the
    /// figures in their own colours.
    std::string sliceColors;
    /// Off for a wheel whose figures stand as they are at any bet, the bet multiplying the win as a step of its own.
    bool figuresFollowTheBet = true;

    /// Whether it set its figures that lie across in their groups when it last looked.
    bool inGroups = false;

    /// Each label's figure and outline colours as its piece gives them.
    List<std::pair<Color, Color>> ownColors;
    /// Each rich text's, as its game wrote it.
    struct TextColors {
        Ref<RichText> text;
        Color figure;
        Color outline;
    };
    List<TextColors> ownTextColors;

    List<std::string> written;
    double writtenAtRatio = 0;
};

} // namespace casino
