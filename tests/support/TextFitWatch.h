#pragma once

#include "core/Prelude.h"

#include <map>

namespace casino {

/// Reads the texts on the screen every few frames, as a player would, and keeps each fault once by the text's place: a
/// figure whose digits are wrapped onto two lines, and a text that runs outside its box. A line break that the text
/// itself holds is no wrap: an amount written one character a line is meant so.
class TextFitWatch {
public:
    /// Call after each frame.
    void frame();
    /// Looks at every text on the screen now.
    void look();
    /// What was wrong since the last call, one fault a line.
    std::string take();

private:
    void note(const std::string& place, const std::string& fault);

    int framesToLook = 0;
    /// Each place at fault in the looks running up to this one, and for how many.
    std::map<std::string, int> standing;
    List<std::string> seenNow;
    List<std::string> noted;
    std::string faults;
};

} // namespace casino
