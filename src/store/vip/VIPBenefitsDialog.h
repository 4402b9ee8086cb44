#pragma once

#include "core/Prelude.h"

namespace casino {

/// The JXT edition's dialog of the VIP levels and their benefits.
class VIPBenefitsDialog {
public:
    // TODO(feature): the dialog, its template and its benefits pages; until then it answers as an inactive feature.
    static void showDialog(bool shouldGoDirectToStatusMode, bool isIntro) {}
};

} // namespace casino
