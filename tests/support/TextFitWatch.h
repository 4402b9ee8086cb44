#pragma once

#include "tests/support/ScreenWatch.h"

#include <optional>

namespace platform {
class Sprite;
}

namespace casino {

/// The texts that the game writes one character a line, an amount standing in a column, by the ends of their places:
/// a wheel's slices write their credits so, and so do a portal's banners and a pick portal's credit cards (com07's and
/// gen11's among them), which stand tall and narrow. Any other break in a figure there is still a fault.
inline const List<std::string> WRITTEN_ONE_CHARACTER_A_LINE = {"Slice*/Prize", "Wheel/Shadow*/Label",
    "Faces/Credits/Amount", "template/CreditsLabel", "bannerTextOverlay/Texts*/Text"};

/// Machines whose wheel's prizes still do not read at the highest bet or the lowest, each until it is mended. Every
/// other machine's wheel is read: this list can only shrink.
inline const List<std::string> MACHINES_WITH_UNREAD_WHEEL_PRIZES = {};

/// Reads the texts on the screen every few frames, as a player would, and keeps each fault once by the text's place: a
/// figure split between two lines, whether its layout wrapped it or its text holds the break, a label that shrinks its
/// text too small to read, a text that runs outside its box or whose box is laid out too small to be one, and a label
/// that runs past what holds it: out of a panel that clips it, or over the edge of the card or panel that it is laid
/// on, whether it has a box of its own or none; and a figure that reads upside down, as a wheel's prize on the wheel's
/// lower half would if it did not keep upright; and a wheel's prize drawn too small to read, or under its pointer.
class TextFitWatch : public ScreenWatch {
public:
    /// Without `looksAtFrames`, a label past what holds it goes unseen, for a machine not yet mended.
    /// `writtenOneCharacterALine` names the places, by the ends of their paths ("Slice*/Prize"), whose amounts the game
    /// writes one character a line, in a column: such a column is no split figure.
    /// Without `readsWheelPrizes`, a wheel's prize drawn too small, out of its slice or over the prize beside it goes
    /// unseen, for a machine not yet mended.
    explicit TextFitWatch(
        bool looksAtFrames = true, List<std::string> writtenOneCharacterALine = {}, bool readsWheelPrizes = true)
        : looksAtFrames(looksAtFrames)
        , readsWheelPrizes(readsWheelPrizes)
        , writtenOneCharacterALine(std::move(writtenOneCharacterALine))
    {
    }

    /// A character as it is drawn on the screen: its middle, and the way its top points.
    struct DrawnCharacter {
        std::string character;
        Vec2 middle;
        Vec2 up;
    };
    /// What a player meets in a text written one character a line, drawn so: a character that does not stand upright,
    /// a column that reads from its last character to its first, up the screen or leftward, as "0000 1" for 10000
    /// lying across a wheel at three o'clock, or one whose characters stand in pieces, neither stacked nor in a row, as
    /// "3X" stood corner to corner on a spoke that leaned a third of the way across and read "X 3". None where it reads
    /// as it is written.
    static std::optional<std::string> columnFault(const std::string& text, const List<DrawnCharacter>& drawn);
    /// How a prize on a wheel's slice reads on the screen as it stands now.
    struct WheelPrize {
        std::string place;
        std::string text;
        /// "column", "row" or "groups": stacked along its spoke, in one level row, or in level rows of its groups.
        std::string form;
        /// The middle of its characters on the screen.
        Vec2 middle;
        /// The share of its laid size that its characters are drawn at.
        float scale = 1;
        /// The size of its letters on the screen, in pixels.
        float letterPixels = 0;
        /// Whether each of its characters stands upright.
        bool isUpright = true;
        /// Whether its middle stands nearer its own spoke than any other prize's and, drawn as a row or its groups,
        /// each of its characters within the ring where the prizes begin.
        bool isInsideItsSlice = true;
        /// The prize beside it that one of its characters lies over; empty where it lies clear of them.
        std::string liesOver;
        /// The prize, set as a row or in groups like it, that stands level with it less than a digit's width off, or
        /// off a character of a prize between them that stands so close to both: the player reads the two as one
        /// figure, as "2 000 000 1 500 000" either side of a column's digit. Empty where each reads on its own.
        std::string readsAsOneWith;
    };
    /// A prize's characters as drawn, with the spoke that it is laid along, in radians on the screen, and whether it
    /// lies across it, as a row or in groups, rather than stacked along it.
    struct DrawnPrize {
        List<DrawnCharacter> characters;
        float spoke = 0;
        bool liesAcross = false;
    };
    /// The first other prize lying across that `prizes[which]`, lying across, reads as one figure with: on a level with
    /// one of its ends, the next character beside that end stands less than a digit's width off, and either is that
    /// prize's or, a column's, has the next beyond it so close in turn. A prize's shadow, on its own spoke, is its own.
    /// `digitPixels` is a digit's width where the prize has no two characters beside each other to tell it by.
    static std::optional<int> readsAsOneWith(const List<DrawnPrize>& prizes, int which, float digitPixels);
    /// Every prize of the wheels on the screen, as the player reads it: a prize with a digit, drawn now.
    static List<WheelPrize> shownWheelPrizes();
    /// A wheel's prize whose letters are drawn smaller than this, in pixels, reads as a row of specks.
    static float smallestWheelPrizePixels();
    /// What reads wrong of each wheel's prize shown now, a line each after its place: drawn too small, out of its
    /// slice, over the prize beside it or read as one figure with it. Empty where each reads.
    static std::string wheelPrizeFaults();

    /// Whether the point lies inside the convex outline, or on its rim, whichever way round it is traced. An outline
    /// with no area, as a pointer scaled to nothing draws, holds no point.
    static bool isInside(const List<Vec2>& outline, Vec2 point);

protected:
    void lookAtScreen() override;

private:
    void lookAtItsFrame(const Ref<Label>& label, const List<Ref<Sprite>>& frames);
    void lookAtUprightness(const Ref<SceneObject>& object, const std::string& text);
    void lookAtColumn(const Ref<SceneObject>& object, const std::string& text, const List<DrawnCharacter>& drawn);
    /// The prizes of the wheels on the screen: one drawn too small to read, as one of many digits squeezed along its
    /// spoke or a row lowered to specks on a narrow slice, one that strays out of its slice, and one that lies over the
    /// prize beside it.
    void lookAtWheelPrizes();
    static List<std::pair<std::string, std::string>> wheelPrizeNotes();
    /// A prize of a wheel whose digit lies under the wheel's pointer, as the slice that the wheel stops on does when
    /// its prize is laid out to the rim.
    void lookAtThePointers(const Ref<Label>& label, const List<List<Vec2>>& pointers);
    /// The kit's wheel pointers that are drawn now, each its drop as the screen draws it: a point at its foot and a
    /// round head, a convex outline traced from the picture's own shape.
    static List<List<Vec2>> shownPointers();
    void lookAtShrinking(const Ref<SceneObject>& object, const std::string& text, float share);
    bool isWrittenOneCharacterALine(const Ref<SceneObject>& object) const;

    bool looksAtFrames;
    bool readsWheelPrizes;
    List<std::string> writtenOneCharacterALine;
};

} // namespace casino
