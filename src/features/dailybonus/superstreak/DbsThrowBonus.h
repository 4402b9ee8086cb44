#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class RichText;
} // namespace platform

namespace casino {

class DbsDayBox;

/// The day's bonus as it flies out of today's box into the breakdown.
class DbsThrowBonus : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DbsThrowBonus>& type);

    /// Takes the box's amount and sets off by itself.
    void init(const Ref<DbsDayBox>& dayBox);
    Routine throwBonus();

    Ref<RichText> bonusLabel;
    Ref<Animator> goAnim;
    int _day = 0;
};

} // namespace casino
