#pragma once

#include "tests/support/ScreenWatch.h"

namespace casino {

class SlotSymbol;

/// Looks every few frames at the reels of the game on the screen while they show the spin's wins, and keeps each cell
/// that a line of the spin paid as a wild, standing in for the line's own symbol, yet shows its plain symbol: the
/// player reads a line of clouds and dogs and is paid five clouds, with nothing on the reels to say why. A cell paid so
/// is drawn as a wild symbol, or with its wild look laid over it. A symbol that its game hides or covers, as under a
/// wild banner over its reel, shows nothing to judge, and a spin whose reels changed after its wins were told (tumbles,
/// respins) is not judged, nor are independent reels, a reel to each cell.
class PaidAsWildWatch : public ScreenWatch {
public:
    /// Whether the symbol's cell shows a wild: a wild symbol, a symbol drawn as the wild, or its wild look over it.
    static bool isDrawnWild(const SlotSymbol& symbol);

protected:
    void lookAtScreen() override;

private:
    /// Whether the symbol's picture or its wild look is drawn at all.
    static bool isDrawn(const Ref<SceneObject>& object);
    /// Whether the player sees the symbol's picture, not hidden nor covered by something in front.
    static bool isSeen(const Ref<SceneObject>& object);
};

} // namespace casino
