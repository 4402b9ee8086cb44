#pragma once

#include "tests/support/ScreenWatch.h"

#include <map>

namespace casino {

/// Looks at each celebration of a win once it has come in whole, a big win's title, figure and coins or a bonus's
/// summary with its total, and keeps each piece of the machine drawn in front of it: a tag, a plaque, a meter, a
/// counter, a banner, a sticky symbol or a part of the frame that shows through what the player is cheered with. The
/// machine is everything that its games lay out, the base game's, the one that plays on its reels now and the bonus's,
/// and what the spin panel lays beside the reels: its tags, the tournament strip, the likely-to-lapse event's icon.
class CelebrationWatch : public ScreenWatch {
public:
    /// Given a name, each celebration is pictured as it is judged, as NAME_N.png in the screenshots' folder.
    explicit CelebrationWatch(std::string shot = {})
        : shot(std::move(shot))
    {
    }

    /// How many celebrations were looked at since the watch was made.
    int celebrationsSeen() const { return seen; }

protected:
    void lookAtScreen() override;

private:
    /// Looks at what stands in front of this celebration.
    void judge(const Ref<SceneObject>& celebration, const std::string& what);

    /// The looks that each celebration on the screen has stood for, by the object.
    std::string shot;
    std::map<const SceneObject*, int> looksStood;
    int seen = 0;
};

} // namespace casino
