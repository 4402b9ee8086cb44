#pragma once

#include "core/Prelude.h"
#include "core/math/Vector2int.h"

namespace casino {

/// Where on the lobby's page grid a pinned option lies.
class Pinned : public Counted {
public:
    const std::string& shape() const { return m_shape; }

    /// Width, "X" and height, such as "1X2". Anything else covers one spot.
    void setShape(const std::string& shape);

    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::string imageFilename;
    List<Vector2int> spots;

private:
    std::string m_shape;
};

} // namespace casino
