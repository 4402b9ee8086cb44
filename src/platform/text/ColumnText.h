#pragma once

#include "platform/base/List.h"
#include "platform/math/Vector.h"

#include <string_view>

namespace platform {

/// A text written one character a line, as a wheel writes a slice's prize along its spoke. However the column is
/// turned, it is drawn to read as a player reads, in one piece: each character upright on the screen, stacked from its
/// first character to its last downward where it stands steeply, and set in one row from left to right where it leans
/// further or lies across the screen. Labels and rich texts keep to it alike.
namespace column {

/// Whether the text stands in a column, one character to each of at least two lines.
bool isColumn(std::string_view text);

/// A column that leans from upright by no more than this share of its length across the screen reads from the top
/// down (some twenty-eight degrees); one that leans further is set in a row. A column leaning less, as a prize just
/// off the bottom of an eight-slice wheel at 22.5 degrees or beside the top slice of a wheel of sixteen at 27, looks
/// upright to a player, who reads it downward, and a row there would run into the long column of the slice beside it;
/// one that leans more and kept to its spoke would stand its characters corner to corner, in steps that read as well
/// from the top as from the left, "X 3" for "3X".
constexpr float STEEP = 0.47f;

/// Whether a column whose top points `up` on the screen leans too far from upright to read downward.
bool liesAcross(Vec2 up);

/// How far, as a share of its length, a column may stand past where it turns before it does: one that stands at that
/// very angle does not flicker between its two ways.
constexpr float TURN_SLACK = 0.05f;

/// Whether a column whose top points `up` on the screen reads in order as it stands, give or take `slack`: a steep one
/// from its top down, one that lies across from left to right; otherwise it is turned half round about its middle.
bool readsInOrder(Vec2 up, float slack = TURN_SLACK);

/// The turn in degrees, counterclockwise about the view's axis, that stands each character of a column upright on the
/// screen, where the column's top points `up`.
float uprightTurn(Vec2 up);

/// Upright characters set in a row stand this much further apart than their widths put them side by side.
constexpr float LETTER_GAP = 1.1f;

/// Where the characters of a column stand, from the middles that the layout gave them, top first, and their widths,
/// where the column's top points `up`. A steep column keeps to its spoke, its characters closing up a little as it
/// leans; with `isReversed` it stands mirrored about its middle, its first character at the last's end and the room
/// between its groups kept between the same characters, for a column that reads in order only so. A column that lies
/// across stands as one row through its middle, level on the screen and in order from left to right whichever way it
/// was turned, each character beside the one before it as the letters of a word stand, and the room that the layout
/// left between the groups of a figure kept between the same digits.
List<Vec2> standingPlaces(const List<Vec2>& middles, const List<float>& widths, Vec2 up, bool isReversed = false);

/// Where the characters of a column that lies across stand set in its groups, as the layout left room between the
/// groups of a figure or a separator on a short line after each, each group a level row from left to right and the rows
/// one under another from the first group down, their characters' middle where the column's was, where its top points
/// `up`: a figure on a slice too narrow at its lean for one row reads so in a block, "12" over "500" over "000". None
/// where the column has fewer than two groups or does not lie across.
List<Vec2> groupedPlaces(const List<Vec2>& middles, const List<float>& widths, Vec2 up);

/// Each row of a column set in its groups at `grouped` (from `groupedPlaces`), the first first: its width, from its
/// first character's middle to its last's and half of each one's width beyond, and how far below the middle of them
/// all it stands, in the units of the places; none where there are no groups.
List<Vec2> groupedLines(const List<Vec2>& grouped, const List<float>& widths, Vec2 up);
/// The width and height that the rows of a column set in its groups take, its characters `letter` high; 0 by 0 for
/// none.
Vec2 groupedSize(const List<Vec2>& lines, float letter);

/// What a column stands as, measured from its characters' middles and widths as the layout gave them.
struct Standing {
    /// The turn that stands each of its characters upright (`uprightTurn`).
    float turn = 0;
    /// Where its characters stand, stacked, in a row or in its groups, in the units of the middles they came from.
    List<Vec2> places;
    /// Whether it lies across the screen as a row (or its groups) of more than one character.
    bool isRow = false;
    /// The middle of `places`, in their units, and how far its first character's middle stands from its last's.
    Vec2 middle;
    float length = 0;
    /// The width of the row, from its first character's middle to its last's and half of each one's width beyond; 0
    /// where it stands as a column.
    float rowWidth = 0;
    /// Each row of its groups (`groupedLines`), whether it stands in them or not, and the width and height they take,
    /// a character 1 high.
    List<Vec2> groupedLines;
    Vec2 groupedSize;
    /// Whether it stands in its groups, one under another.
    bool isGrouped = false;
};

/// How a column whose top points `up` stands, its characters at `middles` `widths` wide, top first: in its groups where
/// `inGroups` and it has them to lie across in, mirrored with `isReversed` (`standingPlaces`). Its lengths are told in
/// `unit`s, its places and middle in the units of `middles`.
Standing measureStanding(const List<Vec2>& middles, const List<float>& widths, Vec2 up, bool inGroups, float unit = 1,
    bool isReversed = false);

/// `point` turned by `degrees` counterclockwise about `pivot`, in the plane.
Vec2 turnedAbout(Vec2 point, Vec2 pivot, float degrees);

} // namespace column

} // namespace platform
