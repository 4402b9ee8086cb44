#pragma once

#include "tests/support/ScreenWatch.h"

namespace platform {
class Sprite;
}

namespace casino {

/// Reads the texts on the screen every few frames, as a player would, and keeps each fault once by the text's place: a
/// figure whose digits are wrapped onto two lines, a text that runs outside its box, and a label that runs past what
/// holds it: out of a panel that clips it, or over the edge of the card or panel that it is laid on, whether it has
/// a box of its own or none. A line break that the text itself holds is no wrap: an amount written one character a
/// line is meant so.
class TextFitWatch : public ScreenWatch {
public:
    /// Without `looksAtFrames`, a label past what holds it goes unseen, for a machine not yet mended.
    explicit TextFitWatch(bool looksAtFrames = true)
        : looksAtFrames(looksAtFrames)
    {
    }

protected:
    void lookAtScreen() override;

private:
    void lookAtItsFrame(const Ref<Label>& label, const List<Ref<Sprite>>& frames);

    bool looksAtFrames;
};

} // namespace casino
