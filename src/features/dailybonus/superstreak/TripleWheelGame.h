#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Routine.h"

namespace casino {

class DtwScoreBox;
class DtwText;
class DtwWheel;
class FacebookFriendInfo;
class JSON;
class WheelSpinner;

/// Three wheels side by side: two of credits and one of multipliers. The server has chosen where each stops; the game
/// lays the pay table out on the wheels, spins them onto those entries and adds up (left + middle) × right.
///
/// Both families of the daily bonus play it, each on its own base game; `GameBase` is that base.
template <typename GameBase>
class TripleWheelGame : public GameBase {
public:
    static constexpr float DECELERATION_SPEED = -320.0f;
    static constexpr int SLICE_COUNT = 8;
    /// Where a wheel stops whose server entry is not on it.
    static constexpr int UNMATCHED_STOP = 6;

    /// One entry of a round of the "wheel" pay table.
    struct TripleWheelPaytable {
        TripleWheelPaytable(int stop, const Shared<JSON>& entry);

        std::string id;
        int stop = 0;
        int64_t credits = 0;
        int multiplier = 0;
    };

    /// For the describe() of each game.
    template <typename T>
    static void describeWheels(Description<T>& type)
    {
        type.field("spinLabel", &TripleWheelGame::spinLabel)
            .field("wheelTemplate", &TripleWheelGame::wheelTemplate)
            .field("dtwTextTemplate", &TripleWheelGame::dtwTextTemplate)
            .field("ScoreBoxTemplate", &TripleWheelGame::ScoreBoxTemplate)
            .field("shouldSwipeToSpin", &TripleWheelGame::shouldSwipeToSpin)
            .field("wheelLeftAnchor", &TripleWheelGame::wheelLeftAnchor)
            .field("wheelMiddleAnchor", &TripleWheelGame::wheelMiddleAnchor)
            .field("wheelRightAnchor", &TripleWheelGame::wheelRightAnchor);
    }

    void init(Shared<JSON> data) override;
    void step() override;

    void spin(int numSlices, int sliceToStop, int pointerIndex, float spinDuration, Ref<SceneObject> wheelToTween);
    Routine startSpin();
    Routine scaleFace(Ref<SceneObject> go, Vec3 origScale, float duration);
    Routine finishMinigame();
    void onWheel1Complete();
    void onWheel2Complete();
    void onWheel3Complete();

    /// Puts the largest amount on the white slice and the others after it in pay-table order; gives the offset.
    int updateDailyBonusWheelNumbersNonMultiplier(
        const Ref<DtwWheel>& wheelToUpdate, const List<TripleWheelPaytable>& paytable);
    void updateLeftWheelNumbers();
    void updateMiddleWheelNumbers();
    void updateRightWheelNumbers();
    /// Wraps once.
    static int adjustAroundLength(int valueToWrap, int maxValue);
    void makeWheelValuesUniformSize();
    void updateFriends();

    Shared<JSON> _payTable;
    List<TripleWheelPaytable> leftWheelData;
    List<TripleWheelPaytable> middleWheelData;
    List<TripleWheelPaytable> rightWheelData;
    int stopIndexLeft = UNMATCHED_STOP;
    int stopIndexMiddle = UNMATCHED_STOP;
    int stopIndexRight = UNMATCHED_STOP;
    int64_t wheel1NumericalOutcome = 0;
    int64_t wheel2NumericalOutcome = 0;
    int wheel3NumericalOutcome = 0;
    Shared<WheelSpinner> _wheelSpinner1;
    Shared<WheelSpinner> _wheelSpinner2;
    Shared<WheelSpinner> _wheelSpinner3;
    List<int> _rotateAngleVect;
    Ref<SceneObject> spinLabel;
    Ref<SceneObject> wheelTemplate;
    Ref<DtwText> dtwTextTemplate;
    Ref<SceneObject> ScoreBoxTemplate;
    List<Ref<DtwText>> wheelTexts;
    bool shouldSwipeToSpin = false;
    Ref<SceneObject> wheelLeftAnchor;
    Ref<SceneObject> wheelMiddleAnchor;
    Ref<SceneObject> wheelRightAnchor;
    Ref<DtwWheel> wheelLeft;
    Ref<DtwWheel> wheelMiddle;
    Ref<DtwWheel> wheelRight;
    Ref<FacebookFriendInfo> friendLeft;
    Ref<FacebookFriendInfo> friendMiddle;
    Ref<FacebookFriendInfo> friendRight;
    Ref<DtwScoreBox> boxLeft;
    Ref<DtwScoreBox> boxMiddle;
    Ref<DtwScoreBox> boxRight;
    Ref<SceneObject> pieSliceEffectLeft;
    Ref<SceneObject> pieSliceEffectMiddle;
    Ref<SceneObject> pieSliceEffectRight;
    bool leftComplete = false;
    bool middleComplete = false;
    bool rightComplete = false;

protected:
    void onCreate() override;
    /// Whether the wheels halt where they are once the game is done.
    virtual bool holdsWheelsWhenDone() const { return false; }

    /// Marks a credit wheel counted and shows its value and the sum so far.
    void countCreditWheel(const Ref<DtwScoreBox>& box, int64_t value, bool& complete);
    void showMultiplier();
    void applyMultiplier();
    void stopDecelerationSound();
    void destroyPieSliceEffects();

    /// The multiplier has been applied to `amountWon`.
    bool isMultiplied = false;

private:
    Ref<DtwWheel> makeWheel(const Ref<SceneObject>& anchor, bool isMultiplierWheel, Ref<DtwScoreBox>& box);
    void readOutcomes(const JSON& data, std::string stopIds[3]);
    void readRounds(const Shared<JSON>& payTable);
    void matchStop(const List<TripleWheelPaytable>& list, const std::string& stopId, int& stopIndex, bool isMultiplier);
    void layOut(const Ref<DtwWheel>& wheel, const List<TripleWheelPaytable>& list, int& stopIndex, bool isMultiplier);
    void makeSwipeable(
        const Ref<DtwWheel>& wheel, int stopIndex, const Ref<FacebookFriendInfo>& face, Delegate<void()> stopped);
    void showPieSlice(const Ref<DtwWheel>& wheel, Ref<SceneObject>& pieSliceEffect);
};

} // namespace casino
