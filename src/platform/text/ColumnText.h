#pragma once

#include "platform/base/List.h"
#include "platform/math/Vector.h"

#include <string_view>

namespace platform {

/// A text written one character a line, as a wheel writes a slice's prize along its spoke. However the column is
/// turned, it is drawn to read as a player reads: each character upright on the screen, and from its first character
/// to its last downward where it stands steeply, and from left to right where it leans further or lies across the
/// screen; so a column on a wheel's lower half reads from the hub out where one at the top reads from the rim in.
/// Labels and rich texts keep to it alike.
namespace column {

/// Whether the text stands in a column, one character to each of at least two lines.
bool isColumn(std::string_view text);

/// A column that leans from upright by no more than this share of its length across the screen reads from the top
/// down (some twenty-six degrees); one that leans further reads from left to right. A column leaning less, as a prize
/// just off the bottom of an eight-slice wheel at 22.5 degrees, looks upright to a player, who reads it downward.
constexpr float STEEP = 0.44f;

/// How far, as a share of its length, a column may stand past where it turns before it does: one that stands at that
/// very angle does not flicker between its two ways.
constexpr float TURN_SLACK = 0.05f;

/// Whether a column whose top points `up` on the screen reads in order from its top down as it stands, give or take
/// `slack`: otherwise it is turned half round about its middle.
bool readsInOrder(Vec2 up, float slack = TURN_SLACK);

/// The turn in degrees, counterclockwise about the view's axis, that stands each character of a column upright on the
/// screen, where the column's top points `up`.
float uprightTurn(Vec2 up);

/// Upright characters lying across the screen stand this many of their widths apart.
constexpr float LETTER_GAP = 1.1f;

/// Where the characters of a column stand, from the middles that the layout gave them, top first, and the width of
/// the widest, where the column's top points `up`: upright characters a line's height apart would stand as far from
/// each other as words do when the column lies across the screen, so they close up towards its middle, to a width
/// and a little apart lying flat and in between by how far it lies. With `isReversed` the column stands mirrored about
/// its middle, its first character at the last's end and the room between its groups kept between the same characters,
/// for a column that reads in order only so.
List<Vec2> standingPlaces(const List<Vec2>& middles, float widest, Vec2 up, bool isReversed = false);

/// `point` turned by `degrees` counterclockwise about `pivot`, in the plane.
Vec2 turnedAbout(Vec2 point, Vec2 pivot, float degrees);

} // namespace column

} // namespace platform
