#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class Charm;

/// One row of the charms legend: a charm's icon, its name and what it does.
class CharmsLegendListItem : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CharmsLegendListItem>& type);

    void setCharm(const Shared<Charm>& charm);

    Ref<RichText> descriptionLabel;
    Ref<Sprite> icon;
};

} // namespace casino
