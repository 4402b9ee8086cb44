#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Announces the level-up bonus: which levels pay more, by how much, and for how long. Each edition adds its own
/// labels.
class LevelUpBonusMotd : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "level_up_bonus_motd";

    static void describe(Description<LevelUpBonusMotd>& type);
    /// The key is not used: the dialog does not report a message seen.
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override {}

    void okClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> timerLabel;
    Ref<RichText> patternLabel;
    Ref<RichText> multiplierLabel;

protected:
    void update() override;
};

} // namespace casino
