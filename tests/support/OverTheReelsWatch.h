#pragma once

#include "tests/support/ScreenWatch.h"

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

namespace casino {

/// Looks every few frames, while the machine on the screen waits for a spin and while its free spins rest between two
/// spins, at what is laid over its reels, and keeps each text, ribbon, panel, card or button drawn over part of a cell:
/// a caption, a plaque or a badge that stands across a symbol hides what the player plays, where a banner that covers
/// a whole cell stands in its place on purpose, and so does a word written on a picture that hides whole cells.
/// It keeps as well each one laid on the band of the rim that frames the reels, which hides the frame that holds them,
/// and each of the machine's own pictures that stands still so, drawn over the symbols: what is drawn before them, as a
/// backing behind a reel, lies under them; a glow is light, a twinkle too while it comes and goes, and a picture
/// that passes over them moves.
/// What the reels show themselves (their symbols, and the win lines and boxes over them) is theirs, and so is the
/// cabinet that frames them. A board that free spins lay over their reels for a pick stands there on purpose while it
/// waits for the player's tap, and so does a dialog in front, as the run's summary.
class OverTheReelsWatch : public ScreenWatch {
public:
    /// `laidAcrossTheRim` names the objects that the machine lays across the rim on purpose, as a bottle that waits
    /// above each reel, half over it; nothing under one of them is looked at. Without `isWatchingFreeSpins` only the
    /// base game's reels are looked at.
    explicit OverTheReelsWatch(List<std::string> laidAcrossTheRim = {}, bool isWatchingFreeSpins = true)
        : laidAcrossTheRim(std::move(laidAcrossTheRim))
        , isWatchingFreeSpins(isWatchingFreeSpins)
    {
    }

    /// What the machine of this key lays across the rim on purpose, by the objects' names.
    static List<std::string> laidAcrossTheRimOf(const std::string& key);

protected:
    void lookAtScreen() override;

private:
    /// Where a widget stands in the world now, and in what light; none once it is gone or switched off.
    struct Sight {
        Bounds world;
        float light = 0;
    };
    using Sighting = std::function<std::optional<Sight>()>;
    /// What a look saw of a piece at fault: where the screen draws it, in what light, and how to look at it again.
    struct Judged {
        Ref<SceneObject> object;
        Sighting sighting;
        Bounds drawn;
        float light = 0;
    };

    bool isTheReelsOwn(const Ref<SceneObject>& object, const Ref<SceneObject>& game) const;
    /// What takes the player's tap over the reels' window, or will once switched on: the picks of a board.
    List<Ref<SceneObject>> picksOver(const Bounds& window, const Ref<SceneObject>& game) const;
    static Sighting sightOf(const Ref<Widget>& widget);
    static Sighting sightOf(const Ref<RichText>& text);
    static std::optional<Judged> lookAgain(const Ref<SceneObject>& object, const Sighting& sighting);
    static bool isSameSight(const Judged& before, const Judged& now);
    /// While free spins spin, or wait for a pick, what stood at fault at the last look stands on if it is still where
    /// it was, in the same light.
    void holdWhatStandsStill();

    List<std::string> laidAcrossTheRim;
    bool isWatchingFreeSpins = true;
    /// Where each of the machine's own pictures stood at the last look, and in what light.
    struct Seen {
        Bounds at;
        float alpha = 0;
    };
    std::unordered_map<const SceneObject*, Seen> lastSeenAt;
    /// A board over the free spins' reels has offered a pick since they last spun.
    bool isPickUnderWay = false;
    bool isSpinning = false;
    /// The picks over the reels that stood while they last spun, and the reels' window at the last rest.
    List<Ref<SceneObject>> standingThroughTheSpin;
    std::optional<Bounds> lastWindow;
    /// What stood at fault at the last look, by its place.
    std::map<std::string, Judged> lastJudged;
};

} // namespace casino
