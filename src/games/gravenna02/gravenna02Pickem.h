/*
 * Answers what the shared pick game asks of a machine: times, sounds, animation states and child
 * names. The overrides are private because the base reaches them through virtual calls. A click
 * takes the opposite way, entering at coffinSelected and going on to the base's itemClicked. Names
 * that depend on the gem are built from its code, so they must agree with the scene's own names.
 */
#pragma once

#include "games/common/GemCollectionPickem.h"

namespace casino {

/// Sixteen coffins under the lagoon city hide the gems of five prizes; three lions, or two of any other, win.
class gravenna02Pickem : public GemCollectionPickem {
public:
    static void describe(Description<gravenna02Pickem>& type);

    // The lower and upper ends of one range, handed to the base by minTime and maxTime; keep this
    // one the smaller.
    static constexpr float MIN_TIME = 2;
    static constexpr float MAX_TIME = 7;
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr const char* INTRO_VO = "GYIntroVO";
    static constexpr const char* PICKME_SOUND = "CoffinPickMeGV02";
    static constexpr const char* COFFIN_PICKED = "GYPickACoffin";
    static constexpr const char* REVEAL_VO = "GYRevealVO";
    static constexpr const char* REVEAL_M1 = "GYRevealGravenna";
    static constexpr const char* REVEAL_M2 = "GYRevealCredit";
    static constexpr const char* REVEAL_M3 = "GYRevealCredit";
    static constexpr const char* REVEAL_M4 = "GYRevealCredit";
    static constexpr const char* REVEAL_M5 = "GYRevealGravestone";
    static constexpr const char* FINAL_REVEAL = "GYJackpotGV02";
    static constexpr const char* SUMMARY_VO = "SummaryVOGV02";

private:
    // describe registers this method under its name as a string, so renaming it here must not
    // change that string, or the scene's link to it is lost.
    void coffinSelected(const Ref<SceneObject>& coffin) { itemClicked(coffin); }

    float minTime() const override { return MIN_TIME; }
    float maxTime() const override { return MAX_TIME; }
    float timeBetweenReveals() const override { return TIME_BETWEEN_REVEALS; }
    std::string introSound() const override { return INTRO_VO; }
    std::string pickMeSound() const override { return PICKME_SOUND; }
    std::string pickMeState() const override { return "GR02_PickingBonus_PickObject_PickMe"; }
    std::string pickedSound() const override { return COFFIN_PICKED; }
    std::string revealState(const std::string& gem) const override;
    // For M1 this gives RO_M1_Sprite.
    std::string revealedChild(const std::string& gem) const override { return "RO_" + gem + "_Sprite"; }
    std::string gemRevealClip(const std::string& gem, int gemsBefore) const override;
    std::string gemIdleClip(const std::string& gem, int gemsAfter) const override;
    std::string finalSound() const override { return FINAL_REVEAL; }
    std::string summarySound() const override { return SUMMARY_VO; }
    void playRevealSounds(const std::string& gem) override;
    // The gem is left unnamed because the same voice plays whichever one lands.
    void gemLanded(const std::string&) override;
    // A pick that did not win is heard just like a reveal, with the same choice by gem and the
    // same half-second delay.
    void pickDidNotWin(const std::string& gem) override { playRevealSounds(gem); }
    void glow(const std::string& gem) override;
};

} // namespace casino
