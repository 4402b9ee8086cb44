#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/touch/SkippableWait.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;

/// The shot glasses of the party bonus: one glass at a time invites a pick, and each pick that the bonus hands over is
/// drunk by Teddy and shows credits, a microphone that flies to its slot, or the knife. At the end the glasses left
/// show, greyed, what they held. It keeps the counts of microphones and knives that the bonus reads.
class PartyTimePickem : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PartyTimePickem>& type);

    using PickCallback = Delegate<void(Shared<PickemPick>)>;

    static constexpr float TIME_BETWEEN_REVEALS_PRE = 0.2f;
    static constexpr float TIME_BETWEEN_REVEALS_POST = 0.2f;
    static constexpr int MICROPHONES_NEEDED = 3;
    static constexpr float PICK_ME_SECONDS = 1.7f;
    static constexpr float MICROPHONE_SPEED = 1250;
    static constexpr const char* PICK_ME_ROUTINE = "pickShotToAnimate";

    PartyTimePickem();

    void onPickSelected(Ref<SceneObject> button, Shared<PickemPick> pick, PickCallback callback);
    Routine revealAllPicks(Shared<PickemOutcome> picks);
    /// What the glass shows and the party collects for a credit pick.
    static int64_t creditsOf(const std::string& code);
    /// A microphone's flight time from where its trail starts to its slot, both in the slot's parent's terms.
    static float flightTimeOf(Vec3 trail, Vec3 slot) { return (slot - trail).length() / MICROPHONE_SPEED; }

    void updateRValue(float value);
    void updateGValue(float value);
    void updateBValue(float value);
    void updatePicks(int64_t value);

    int microphonesPicked = 0;
    int knivesPicked = 0;
    /// The glasses that may still invite a pick.
    List<int> animationIndicies;
    int previousAnimationIndex = -1;

protected:
    void onCreate() override;

private:
    Routine pickShotToAnimate();
    Routine cycleLabelColor();
    Routine revealPick(Shared<PickemPick> pick, Ref<SceneObject> button, int index, PickCallback callback);
    Routine drinkShot(Ref<Animator> glass, Shared<PickemPick> pick, int index, Ref<Transform> root);
    Routine turnOffCoin(float waitTime, Ref<SceneObject> coin);
    void buildScrollingLine();
    float layWords(const std::string& text, float previousX, float previousWidth);
    void setGradientChannel(int channel, float value);

    List<Ref<SceneObject>> buttonSelections;
    List<Ref<SceneObject>> buttonPickMeAnimations;
    List<Ref<Label>> revealTexts;
    List<Ref<SceneObject>> pickedMicrophones;
    List<Ref<SceneObject>> pickedKnives;
    List<Ref<SceneObject>> micIndents;
    List<Ref<SceneObject>> micTraceLocations;
    Ref<Label> winLabel;
    Ref<SceneObject> sparkleTrail;
    Ref<SceneObject> micExplosion;
    Ref<SceneObject> micTrace;
    Ref<Label> pickShotLabel;
    Ref<SceneObject> duckEndText;
    Ref<SceneObject> scrollTextParent;
    Ref<SceneObject> wordTemplate;
    Ref<SceneObject> micMesh;
    Ref<Animator> ted;

    Shared<SkippableWait> revealWait;
    std::string firstTextBit = "Collect 3";
    std::string secondTextBit = "to advance to Karaoke Free Spins!";
};

} // namespace casino
