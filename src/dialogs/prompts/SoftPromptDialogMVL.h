#pragma once

#include "dialogs/prompts/SoftPromptDialog.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The MVL edition's notification prompt.
class SoftPromptDialogMVL : public SoftPromptDialog {
public:
    static void describe(Description<SoftPromptDialogMVL>& type);

    void init() override;

private:
    Ref<RichText> mainLabel;
};

} // namespace casino
