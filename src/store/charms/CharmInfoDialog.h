#pragma once

#include "core/Prelude.h"

namespace casino {

class InboxItem;

/// What a charm in the inbox does, with the button that spends it.
class CharmInfoDialog {
public:
    // TODO(charms): show the dialog. Until then it answers as an inactive feature would.
    static void showDialog(const Shared<InboxItem>& inboxItem) {}
};

} // namespace casino
