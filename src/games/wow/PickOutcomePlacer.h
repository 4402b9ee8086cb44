#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Has one result lying under each pick object, and moves the server's result under the one that the player picks.
class PickOutcomePlacer : public RuxoCoroutineBehaviour {
public:
    /// `outcomeToMatch` has a bit for each pointer that is lit.
    void makePick(int outcomeToMatch, int positionClicked);

    /// Dims and shuffles them, and uses up the list in doing so.
    void randomizeRemainingPicks(List<Ref<SceneObject>>& remainingPicks);

protected:
    struct Result {
        Ref<SceneObject> object;
        int code = 0;
    };

    static constexpr Color DIMMED{0.25f, 0.25f, 0.25f, 1};

    /// In the order of the pick objects that cover them.
    virtual List<Result> results() const = 0;
    virtual void dim(const Ref<SceneObject>& result) = 0;

private:
    List<Ref<SceneObject>> remainingOutcomes;
};

} // namespace casino
