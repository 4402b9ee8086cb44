#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
class TextureWidget;
} // namespace platform

namespace casino {

struct SymbolDisplayInfo;

/// A special symbol on a pay-table page, with what it does.
class PaytableSpecial : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableSpecial>& type);

    void init(const SymbolDisplayInfo& info);
    void hide();

    Ref<RichText> title;
    Ref<RichText> description;
    Ref<TextureWidget> symbolSlot;
};

} // namespace casino
