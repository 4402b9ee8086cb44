#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ImageButton;
class RichText;
} // namespace platform

namespace casino {

class InboxItem;

/// One tab of the inbox: its rows, texts, the day's remaining acceptances and what accepting a row does.
class InboxTab : public RuxoCoroutineBehaviour {
public:
    using InboxItemDelegate = Delegate<void(Shared<InboxItem>)>;

    static void describe(Description<InboxTab>& type);

    /// The list is the dialog's own, not a copy. The limit starts at 0: the dialog sets it.
    void init(List<Shared<InboxItem>>* data, std::string metrics, InboxItemDelegate func, std::string buttonLocalize,
        std::string limitLocalize);

    Ref<ImageButton> button;
    Ref<RichText> nameLabel;
    Ref<RichText> countLabel;

    List<Shared<InboxItem>>* data = nullptr;
    std::string metrics;
    InboxItemDelegate func;
    std::string buttonLocalize;
    int limit = 0;
    std::string limitLocalize;
    int count = 0;
};

} // namespace casino
