#include "platform/base/Delegate.h"

namespace platform {

bool operator==(const DelegateBase& a, const DelegateBase& b)
{
    return a.m_target == b.m_target && a.m_function[0] == b.m_function[0] && a.m_function[1] == b.m_function[1];
}

void DelegateBase::bindTarget(Lifetime* lifetime, const void* address)
{
    if (!lifetime)
        throw Fault("Made a delegate with a null target");
    // Code that runs on after its object's destruction still expects the callbacks that it hands out.
    m_target = Handle(lifetime, address, lifetime->destroyed);
}

void DelegateBase::holdTarget()
{
    if (void* address = m_target.address())
        m_target = Handle(m_target.lifetime(), address, true);
}

DelegateBase DelegateBase::pinned() const
{
    if (!m_thunk)
        throw Fault("Called an empty delegate");
    DelegateBase copy = *this;
    copy.holdTarget();
    return copy;
}

} // namespace platform
