#pragma once

#include "dialogs/toasters/Toaster.h"

namespace platform {
class RichText;
}

namespace casino {

/// A toaster with one line of text, from D::TITLE.
class GenericToaster : public Toaster {
public:
    static void describe(Description<GenericToaster>& type);

    void init(Shared<ProtoToaster> proto) override;

    Ref<RichText> textLabel;
};

} // namespace casino
