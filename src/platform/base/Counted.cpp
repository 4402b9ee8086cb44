#include "platform/base/Counted.h"

namespace platform {

Counted::Counted()
    : m_lifetime(new Lifetime{this})
{
}

Counted::Counted(const Counted&)
    : Counted()
{
}

Counted::~Counted()
{
    m_lifetime->object = nullptr;
    m_lifetime->destroyed = true;
    if (--m_lifetime->watchers == 0)
        delete m_lifetime;
}

} // namespace platform
