/*
 * Hands the shared gem-picking game its names, sounds and timings through small overrides, most of
 * which return one of the constants below. The base game drives the round and asks for these
 * values; clicks travel the other way, from the scene through butterflyClicked into the inherited
 * itemClicked. The overrides that need more than a constant or a joined name are defined in the
 * source file.
 */
#pragma once

#include "games/common/GemCollectionPickem.h"

namespace casino {

/// Sixteen butterflies in the fairy glade carry the gems of five prizes; three unicorns, or two of any other, win.
class Gen07Pickem : public GemCollectionPickem {
public:
    static void describe(Description<Gen07Pickem>& type);

    static constexpr float MIN_TIME = 2;
    static constexpr float MAX_TIME = 7;
    static constexpr const char* BUTTERFLY_PICKME_ANIM_NAME = "Gen07_PickingBonus_pickObject_PickMe";
    static constexpr const char* BUTTERFLY_PICK_IDLE_ANIM_NAME = "Gen07_PickingBonus_pickObject_Idle";
    // The trailing space belongs to the state name: gem "M1" plays
    // "Gen07_PickingBonus_pickObject_Reveal M1".
    static constexpr const char* BUTTERFLY_REVEAL_ANIM_PREFIX = "Gen07_PickingBonus_pickObject_Reveal ";
    static constexpr const char* GEM_ANIM_PREFIX = "Gen07_PickingBonus_Icon_";
    // Joined straight onto the gem's name with no underscore, unlike the glow postfix, which
    // brings its own.
    static constexpr const char* GEM_REVEAL_ANIM_POSTFIX = "ProgressiveGem_Reveal";
    static constexpr const char* GEM_IDLE_ANIM_POSTFIX = "ProgressiveGem_Idle";
    static constexpr const char* GEM_GLOW_ANIM_POSTFIX = "_Glow";
    static constexpr const char* INTRO_VO = "RHPureThoughtYouFindUnicorn";
    static constexpr const char* PICKME_SOUND = "rollover_sparkly";
    // Returned by pickedSound, so this is what a picked butterfly plays.
    static constexpr const char* COFFIN_PICKED = "FTPickAFairy";
    static constexpr const char* REVEAL_UNICORN_VO_SOUND = "FTRevealUnicornVO";
    static constexpr const char* REVEAL_UNICORN_SOUND = "FTRevealUnicorn";
    static constexpr const char* REVEAL_NORMAL_SOUND = "FTRevealNormal";
    static constexpr const char* FINAL_REVEAL_JACKPOT_SOUND = "FTJackpotUnicorn";
    // The free spins' multiplier module holds the same sound name in a constant of its own, so a
    // renamed sound has to be changed in both places.
    static constexpr const char* SUMMARY_VO = "SummaryVOUnicorn";
    static constexpr const char* REVEAL_NOT_CHOSEN_SOUND = "reveal_not_chosen";
    static constexpr float REVEAL_ALL_WAIT_TIME = 1;
    static constexpr float TIME_BETWEEN_REVEALS = 0.15f;

private:
    // Exists so that the scene can bind its click handler under this name; describe registers it,
    // and renaming it there would break that binding.
    void butterflyClicked(const Ref<SceneObject>& butterfly) { itemClicked(butterfly); }

    float minTime() const override { return MIN_TIME; }
    float maxTime() const override { return MAX_TIME; }
    float timeBetweenReveals() const override { return TIME_BETWEEN_REVEALS; }
    std::string introSound() const override { return INTRO_VO; }
    std::string pickMeSound() const override { return PICKME_SOUND; }
    std::string pickMeState() const override { return BUTTERFLY_PICKME_ANIM_NAME; }
    std::string pickedSound() const override { return COFFIN_PICKED; }
    std::string revealState(const std::string& gem) const override { return BUTTERFLY_REVEAL_ANIM_PREFIX + gem; }
    // Gem "M3" gives the child name "M3_Revealed".
    std::string revealedChild(const std::string& gem) const override { return gem + "_Revealed"; }
    std::string gemRevealClip(const std::string& gem, int) const override;
    std::string gemIdleClip(const std::string& gem, int) const override;
    std::string finalSound() const override { return FINAL_REVEAL_JACKPOT_SOUND; }
    std::string summarySound() const override { return SUMMARY_VO; }
    void playRevealSounds(const std::string& gem) override;
    void glow(const std::string& gem) override;
    float waitBeforePayout() const override { return REVEAL_ALL_WAIT_TIME; }
    void onInit() override;
};

} // namespace casino
