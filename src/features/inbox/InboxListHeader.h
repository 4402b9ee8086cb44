#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// The parts of a header in the inbox's template; it has no behaviour of its own.
class InboxListHeader : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<InboxListHeader>& type);

    Ref<Sprite> background;
    Ref<Label> descriptionLabel;
    Ref<Label> limitLabel;
};

} // namespace casino
