#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Gives one alpha to a set of rich texts.
class SdfTextFader : public Component {
public:
    static void describe(Description<SdfTextFader>& type);

    void setAlpha();

    float alpha = 1;
    List<Ref<RichText>> labels;

protected:
    void onCreate() override { setAlpha(); }

    void update() override;

private:
    float lastAlpha = -1;
};

} // namespace casino
