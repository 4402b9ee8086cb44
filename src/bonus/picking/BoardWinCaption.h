#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The caption over a pick board's running win. Where the board counts the win at the base bet and the summary
/// multiplies it by the bet afterwards, calling the board's figure its base win, so does the caption, where the plain
/// caption would name as the bonus's win a figure that the player was never paid. A board that writes its win at the
/// bet shows what is paid, under the plain caption.
class BoardWinCaption : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BoardWinCaption>& type);

    /// The key of the caption when the board's figure is what the player wins.
    std::string plainKey;
    /// The key of the caption when the summary multiplies the board's figure by the bet.
    std::string multipliedKey;

    /// A board that multiplies its own figure by the bet once it has counted it shows the bonus's win from then on:
    /// the caption of the meter that holds `amount` goes back to the plain one.
    static void figureIsMultiplied(const SceneObject& amount);

protected:
    void onCreate() override;
    /// A board that pays its picks at the bet takes the multiplier over as it starts, so the caption follows.
    void update() override;

private:
    /// Whether the board's figure is a base that the summary multiplies by the bet.
    bool isFigureABase() const;
    void show(bool isMultiplied);

    Ref<RichText> label;
    bool isFigureMultiplied = false;
    std::string shownKey;
    std::string shownText;
};

} // namespace casino
