#pragma once

#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "core/waits/CoroutineRepeater.h"
#include "ui/touch/SkippableWait.h"

#include <optional>

namespace casino {

class ModularChallengeGameOutcomeEntry;
class PickingGameBasePickItem;

/// Plays a round as a board of items. Whichever item is tapped shows the round's next pick, since the server decided
/// their order; when the picks are used up the rest show what they hid.
class ModularPickingGameVariant : public ModularChallengeGameVariant {
public:
    static void describe(Description<ModularPickingGameVariant>& type);

    static constexpr const char* PICKME_ANIM_SOUND_KEY = "pickem_pickme";
    static constexpr const char* BONUS_PORTAL_PICKME_ANIM_SOUND_KEY = "bonus_portal_pickme";

    void init(
        Shared<ModularChallengeGameOutcome> outcome, int roundIndex, Ref<ModularChallengeGame> parentGame) override;
    Routine roundStart() override;
    Routine roundEnd() override;

    void pickItemPressed(Ref<SceneObject> pickObject);
    Routine itemClicked(Ref<PickingGameBasePickItem> pickItem, Shared<ModularChallengeGameOutcomeEntry> pickData);
    Routine advancePick();

    bool inputEnabled() const { return _inputEnabled; }
    void setInputEnabled(bool isEnabled);
    Routine setInputEnabledCoroutine(bool isEnabled);
    Routine inputEnabledCoroutine();
    Routine inputDisabledCoroutine();

    ModularChallengeGameOutcome::Entries getPickOutcomeList() const;
    std::optional<ModularChallengeGameOutcome::Entries> getPickOutcomeList(int outcomeIndex) const;
    Shared<ModularChallengeGameOutcomeEntry> getCurrentPickOutcome() const;
    Shared<ModularChallengeGameOutcomeEntry> getLastPickOutcome() const;
    Shared<ModularChallengeGameOutcomeEntry> getCurrentLeftoverOutcome() const;
    bool consumeCurrentLeftoverOutcome();
    void advanceLeftover() { ++leftoverIndex; }
    void resetLeftover() { leftoverIndex = 0; }
    List<Ref<PickingGameBasePickItem>> getLeftoverList() const;
    Routine revealLeftover(
        Ref<PickingGameBasePickItem> leftover, Shared<ModularChallengeGameOutcomeEntry> leftoverOutcome);
    Routine revealRoundEnd();
    Routine showLeftovers();
    void transferPicksToLeftovers();
    int getPicksRemaining() const;
    void updatePicksRemainingLabel();
    const std::string& revealAudioKey() const { return REVEAL_AUDIO; }

    List<Ref<SceneObject>> pickAnchors;
    Ref<LabelWrapperComponent> picksRemainingLabel;
    bool blockInputOnReveal = true;
    bool randomLeftoverRevealOrder = false;
    float TIME_BETWEEN_LEFTOVERS_REVEALS = 0.3f;
    float TIME_AFTER_LEFTOVER_REVEALS = 1;
    std::string REVEAL_AUDIO = "pickem_pick_selected";
    std::string PICKME_ANIM_NAME;
    /// Played on an item tapped while the last pick is still revealed and counted, to show that the tap was seen.
    std::string REFUSED_PICK_ANIM_NAME;
    bool useCustomPerPickPickmeAnims = false;
    bool useRoundIndexForPickmeAnimSoundKey = false;
    std::string pickmeAnimSoundOverride;
    float MIN_PICKME_ANIM_DELAY = 3;
    float MAX_PICKME_ANIM_DELAY = 5;

    List<Ref<PickingGameBasePickItem>> itemList;
    int pickIndex = 0;
    int leftoverIndex = 0;
    List<Ref<PickingGameBasePickItem>> pickmeItemList;
    std::optional<CoroutineRepeater> pickMeController;
    const Shared<SkippableWait> revealLeftoverWait = makeShared<SkippableWait>();
    bool _inputEnabled = false;
    bool isInputEnabledToggling = false;
    /// From a tap until its pick has moved on to the next entry.
    bool isPickInProgress = false;

protected:
    void update() override;

private:
    void refusePick(const Ref<PickingGameBasePickItem>& item) const;
    Routine pickMeAnimCallback();
    std::string pickMeSoundKey() const;
};

} // namespace casino
