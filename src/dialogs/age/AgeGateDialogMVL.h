#pragma once

#include "dialogs/age/AgeGateDialog.h"

namespace platform {
class TextureWidget;
} // namespace platform

namespace casino {

/// The MVL edition's age gate, which has a picture beside the list.
class AgeGateDialogMVL : public AgeGateDialog {
public:
    static void describe(Description<AgeGateDialogMVL>& type);

    Ref<TextureWidget> imageTexture;
};

} // namespace casino
