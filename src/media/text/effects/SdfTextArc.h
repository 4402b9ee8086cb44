#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Lays one line of rich text along a circle round its origin. Angles run anticlockwise from the top.
class SdfTextArc : public Component {
public:
    static void describe(Description<SdfTextArc>& type);

    Ref<RichText> sdfText;
    int radius = 0;
    int angleStart = 90;
    int angleEnd = -90;

protected:
    void onCreate() override;
    void update() override;

private:
    struct Arc {
        std::string text;
        int radius = 0;
        int angleStart = 0;
        int angleEnd = 0;

        bool operator==(const Arc&) const = default;
    };

    void refresh();

    Arc drawn;
};

} // namespace casino
