#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class DbsScoreBox;
class JSON;

/// The base of a bonus game that the daily bonus dialog hosts: it writes its results into the dialog's three boxes,
/// leaves its win in `amountWon` and then reports itself done.
class DailyBonusGame : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DailyBonusGame>& type);

    /// Takes the whole reply of the collection.
    virtual void init(Shared<JSON> data) = 0;
    /// The host calls it every frame, and so does the engine; a second call in a frame does nothing more.
    virtual void step() {}

    bool isDone() const { return _isDone; }
    void setScoreBoxes(
        Ref<DbsScoreBox> newCoinsScoreBox, Ref<DbsScoreBox> newMultiplierScoreBox, Ref<DbsScoreBox> newTotalScoreBox);

    Ref<DbsScoreBox> coinsScoreBox;
    Ref<DbsScoreBox> multiplierScoreBox;
    Ref<DbsScoreBox> totalScoreBox;
    /// In base credits.
    int64_t amountWon = 0;

protected:
    void update() override { step(); }

    bool _isDone = false;
};

} // namespace casino
