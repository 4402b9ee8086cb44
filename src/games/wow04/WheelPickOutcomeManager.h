#pragma once

#include "games/wow/PickOutcomePlacer.h"

namespace casino {

/// The results of a pick that lights some of three blue pointers, the low bits of a code, and three red ones.
class WheelPickOutcomeManager : public PickOutcomePlacer {
public:
    static void describe(Description<WheelPickOutcomeManager>& type);

protected:
    List<Result> results() const override;
    void dim(const Ref<SceneObject>& result) override;

private:
    Ref<SceneObject> resultOfThreeBlue;
    Ref<SceneObject> resultOfOneRed;
    Ref<SceneObject> resultOfOneBlueOneRed;
    Ref<SceneObject> resultOfTwoBlueOneRed;
    Ref<SceneObject> resultOfOneBlueTwoRed;
    Ref<SceneObject> resultOfThreeRed;
};

} // namespace casino
