#pragma once

#include <string>

namespace platform {

class Typeface;

/// The measures of one drawn character, in units of the font size. Glyphs last as long as the program.
struct Glyph {
    Typeface& typeface;
    std::string text;
    float advance = 0;
    float left = 0; ///< The ink's edges, from the pen on the baseline, with y up.
    float right = 0;
    float bottom = 0;
    float top = 0;
    bool hasOwnColors = false;

    bool isVisible() const { return right > left && top > bottom; }
};

} // namespace platform
