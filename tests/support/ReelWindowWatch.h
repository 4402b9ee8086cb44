#pragma once

#include "tests/support/ScreenWatch.h"

#include <unordered_map>

namespace casino {

class ReelGame;

/// Looks every few frames at what the reel game on the screen draws over its reels, and keeps each place once where a
/// picture or text of the reels' layers, or of a layer that lays a bonus over them, stands over the reel window but
/// reaches out of it by more than a symbol swells as it wins: the window is the rim around the reels and the reels in
/// front of them that the cabinet lays out. What the machine's layout hangs around the reels, its middle outside the
/// window or under a fit that places it beside the reels, is its own, unless it stood on the reels before. It also
/// keeps each win box that does not stand over the symbol that it frames, as on a reel that has grown and draws its
/// cells smaller.
class ReelWindowWatch : public ScreenWatch {
public:
    /// `laidAcrossTheRim` names the objects that the machine's layout lays across the rim on purpose, as a bottle that
    /// waits above each reel, half over it; nothing under one of them is looked at. `flownOff` names those that its
    /// choreography carries from the reels past their edge, as a symbol flown to a meter above them or shards that fall
    /// off the screen; what else stood on the reels and is then seen past them has left them by mistake.
    explicit ReelWindowWatch(List<std::string> laidAcrossTheRim = {}, List<std::string> flownOff = {})
        : laidAcrossTheRim(std::move(laidAcrossTheRim))
        , flownOff(std::move(flownOff))
    {
    }

protected:
    void lookAtScreen() override;

private:
    static bool isUnderOneOf(const Ref<SceneObject>& object, const List<std::string>& names);
    bool hasStoodWithin(const Ref<SceneObject>& object) const;
    void lookAtWinBoxes(const Ref<ReelGame>& game);

    List<std::string> laidAcrossTheRim;
    List<std::string> flownOff;
    std::unordered_map<const SceneObject*, Ref<SceneObject>> standsWithin;
};

} // namespace casino
