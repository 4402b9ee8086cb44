#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The base game of osa05, whose own part is four developer keys that land its wilds.
class Osa05 : public SlotBaseGame {
public:
    static void describe(Description<Osa05>& type);

    void touchKey(KeyCode keyCode) override;

    ForcedOutcomeTable wildOutcome1;
    ForcedOutcomeTable wildOutcome2;
    ForcedOutcomeTable wildOutcome3;
    ForcedOutcomeTable wildOutcome4;

protected:
    void onCreate() override;
};

} // namespace casino
