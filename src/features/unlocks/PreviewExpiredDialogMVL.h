/*
 * Declares a preview expired dialog with two burst images, which its update() turns in opposite
 * directions every frame.
 */
#pragma once

#include "features/unlocks/PreviewExpiredDialog.h"

namespace casino {

class PreviewExpiredDialogMVL : public PreviewExpiredDialog {
public:
    static void describe(Description<PreviewExpiredDialogMVL>& type);

protected:
    void update() override;

private:
    Ref<Transform> lockBurst1;
    Ref<Transform> lockBurst2;
};

} // namespace casino
