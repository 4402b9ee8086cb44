#pragma once

#include "tests/support/ScreenWatch.h"

#include <unordered_map>

namespace casino {

/// Looks every few frames, while the machine on the screen waits for a spin, at what is laid over its reels, and keeps
/// each text, ribbon, panel, card or button drawn over part of a cell: a caption, a plaque or a badge that stands
/// across a symbol hides what the player plays, where a banner that covers a whole cell stands in its place on purpose.
/// It keeps as well each one laid on the band of the rim that frames the reels, which hides the frame that holds them,
/// and each of the machine's own pictures that stands still so, drawn over the symbols: what is drawn before them, as a
/// backing behind a reel, lies under them; a glow is light, a twinkle too while it comes and goes, and a picture
/// that passes over them moves.
/// What the reels show themselves (their symbols, and the win lines and boxes over them) is theirs, and so is the
/// cabinet that frames them.
class OverTheReelsWatch : public ScreenWatch {
public:
    /// `laidAcrossTheRim` names the objects that the machine lays across the rim on purpose, as a bottle that waits
    /// above each reel, half over it; nothing under one of them is looked at.
    explicit OverTheReelsWatch(List<std::string> laidAcrossTheRim = {})
        : laidAcrossTheRim(std::move(laidAcrossTheRim))
    {
    }

    /// What the machine of this key lays across the rim on purpose, by the objects' names.
    static List<std::string> laidAcrossTheRimOf(const std::string& key);

protected:
    void lookAtScreen() override;

private:
    bool isTheReelsOwn(const Ref<SceneObject>& object, const Ref<SceneObject>& game) const;

    List<std::string> laidAcrossTheRim;
    /// Where each of the machine's own pictures stood at the last look, and in what light.
    struct Seen {
        Bounds at;
        float alpha = 0;
    };
    std::unordered_map<const SceneObject*, Seen> lastSeenAt;
};

} // namespace casino
