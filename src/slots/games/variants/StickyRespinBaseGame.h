/*
 * Joins the sticky respin template to SlotBaseGame and overrides the hooks through which the
 * template reads symbols, plays its sounds and learns that the respins have ended.
 */
#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/games/variants/StickyRespinGame.h"

namespace casino {

/// A base game with sticky respins.
class StickyRespinBaseGame : public StickyRespinGame<SlotBaseGame> {
public:
    static constexpr const char* BASEGAME_BG_MUSIC = "reelspin_base";

    static void describe(Description<StickyRespinBaseGame>& type);

protected:
    Symbols symbolsOfFeatureReel(int reelIndex) override;
    void playIntroVoice(float delay) override;
    void playStartSound() override;
    void onRespinsEnded() override;
};

} // namespace casino
