/*
 * Declares a preview expired dialog that differs in its level label alone.
 */
#pragma once

#include "features/unlocks/PreviewExpiredDialog.h"

namespace casino {

class PreviewExpiredDialogJXT : public PreviewExpiredDialog {
protected:
    std::string levelText(const std::string& level) const override;
};

} // namespace casino
