#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Pays out the daily bonus.
class CollectBonusDialog {
public:
    // TODO(daily bonus): show the dialog. Until then these members answer as an inactive feature would.
    static void showDialog(const Shared<JSON>& data) {}
    static void setBonusData(const Shared<JSON>& data) {}
    static void setTheme(const std::string& theme) {}
    static void preloadDialogTexture() {}
    static inline Shared<JSON> baseAmountData;
};

} // namespace casino
