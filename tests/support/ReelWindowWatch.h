#pragma once

#include "tests/support/ScreenWatch.h"

namespace casino {

class ReelGame;

/// Looks every few frames at what the reel game on the screen draws over its reels, and keeps each place once where a
/// picture or text of the reels' layers, or of a layer that lays a bonus over them, stands over the reel window but
/// reaches out of it by more than a symbol swells as it wins: the window is the rim around the reels and the reels in
/// front of them that the cabinet lays out. What the machine's layout hangs around the reels, its middle outside the
/// window or under a fit that places it beside the reels, is its own. It also keeps each win box that does not stand
/// over the symbol that it frames, as on a reel that has grown and draws its cells smaller.
class ReelWindowWatch : public ScreenWatch {
public:
    /// `laidAcrossTheRim` names the objects that the machine's layout lays across the rim on purpose, as a bottle that
    /// waits above each reel, half over it; nothing under one of them is looked at.
    explicit ReelWindowWatch(List<std::string> laidAcrossTheRim = {})
        : laidAcrossTheRim(std::move(laidAcrossTheRim))
    {
    }

protected:
    void lookAtScreen() override;

private:
    bool isLaidAcrossTheRim(const Ref<SceneObject>& object) const;
    void lookAtWinBoxes(const Ref<ReelGame>& game);

    List<std::string> laidAcrossTheRim;
};

} // namespace casino
