#pragma once

#include "tests/support/ScreenWatch.h"

namespace casino {

/// Reads the texts on the screen every few frames, as a player would, and keeps each fault once by the text's place: a
/// figure whose digits are wrapped onto two lines, and a text that runs outside its box. A line break that the text
/// itself holds is no wrap: an amount written one character a line is meant so.
class TextFitWatch : public ScreenWatch {
protected:
    void lookAtScreen() override;
};

} // namespace casino
