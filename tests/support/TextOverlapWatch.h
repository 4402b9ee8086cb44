#pragma once

#include "tests/support/ScreenWatch.h"

namespace casino {

/// Reads the screen every few frames, as a player would, for two texts that run into one another: two figures or words
/// in view, neither faded out, whose drawn letters stand over each other's by more than their edges do, as two prizes
/// revealed side by side, each too wide for its room. A text on a panel of its own lies over what is behind it by
/// design, as a dialog over the machine, so only texts of one panel are judged against each other; and a text's
/// shadow, its own words laid under it, is part of it.
class TextOverlapWatch : public ScreenWatch {
public:
    /// A text is read while its alpha, under the panels above it, is at least this.
    static constexpr float SHOWN_ALPHA = 0.2f;
    /// Two letters may stand over each other by this share of the smaller one's height, as outlines and the padding
    /// around a glyph do.
    static constexpr float SLACK = 0.2f;
    /// Two texts of the same words, the one covering at least this share of the other, are one text and its shadow.
    static constexpr float COPY_SHARE = 0.5f;

protected:
    void lookAtScreen() override;
};

} // namespace casino
