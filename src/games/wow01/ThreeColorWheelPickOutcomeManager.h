#pragma once

#include "games/wow/PickOutcomePlacer.h"

namespace casino {

/// The results of a pick that lights any of a red, a green and a blue pointer.
class ThreeColorWheelPickOutcomeManager : public PickOutcomePlacer {
public:
    static void describe(Description<ThreeColorWheelPickOutcomeManager>& type);

    enum Pointer { RED = 1, GREEN = 2, BLUE = 4 };

protected:
    List<Result> results() const override;
    void dim(const Ref<SceneObject>& result) override;

private:
    Ref<SceneObject> resultOfAll;
    Ref<SceneObject> resultOfRedGreen;
    Ref<SceneObject> resultOfBlue;
    Ref<SceneObject> resultOfRed;
    Ref<SceneObject> resultOfGreen;
    Ref<SceneObject> resultOfGreenBlue;
    Ref<SceneObject> resultOfRedBlue;
};

} // namespace casino
