#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <array>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

/// One pick of the haunted-forest board, which carries all five characters' art and shows the chosen one's.
class Osa06WheelPickCharacterItem : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Osa06WheelPickCharacterItem>& type);

    enum class Osa06CharacterItemAnimEnum : int {
        Idle = 0,
        PickMe = 1,
        RevealIcon = 2,
        RevealNumber = 3,
        NotSelectedIcon = 4,
        NotSelectedNumber = 5
    };
    static constexpr std::array<const char*, 6> ANIMATION_NAMES{
        "idle", "pickme", "reveal_icon", "reveal_number", "not_selected_icon", "not_selected_number"};

    /// The character of the picking game's enumeration, from -1 for none.
    void setCharacterObject(int character);
    void playAnimation(Osa06CharacterItemAnimEnum anim, int64_t creditValue);

    List<Ref<SceneObject>> characterObjects;
    List<Ref<Animator>> objectAnimators;
    List<Ref<Label>> revealNumberText;
    List<Ref<Label>> notSelectedNumberText;
    int currentCharacter = -1;
};

} // namespace casino
