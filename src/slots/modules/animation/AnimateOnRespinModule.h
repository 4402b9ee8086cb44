#pragma once

#include "slots/games/SlotModule.h"

#include <optional>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

/// Marks each respin: a set of animators starts over from where they began, a message shows, and the respin's sounds
/// and music play; the message is put back when the respin ends.
class AnimateOnRespinModule : public SlotModule {
public:
    static void describe(Description<AnimateOnRespinModule>& type);

    bool needsToExecuteOnReevaluationSpinStartSync() override { return true; }
    Routine executeOnReevaluationSpinStartSync() override;
    bool needsToExecuteOnReevaluationSpinEnd() override { return true; }
    void executeOnReevaluationSpinEnd() override;

    static inline const std::string RESPIN_MUSIC_KEY = "respin_music";
    static inline const std::string RESPIN_SOUND1_KEY = "Haywire01";
    static inline const std::string RESPIN_SOUND2_KEY = "Haywire02";
    static inline const std::string RESPIN_BONUS_BELL_OFF_SOUND = "BonusBellOneOff";

protected:
    void onCreate() override;

    List<Ref<Animator>> asyncAnimators;
    Ref<Label> respinMessageTM;
    std::string respinMessage = "Random Spin !";
    /// The state that each animator was in when the module was made. The platform's animators know their states by
    /// name, so the names are kept.
    List<std::string> cachedInitialStateHash;
    std::optional<std::string> cachedMessage;
};

} // namespace casino
