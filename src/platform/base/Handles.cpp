#include "platform/base/Handles.h"

#include "platform/base/TypeName.h"

#include <climits>

namespace platform {

Handle::Handle(Lifetime* lifetime, const void* pointer, bool owns)
    : m_lifetime(lifetime)
    , m_pointer(const_cast<void*>(pointer))
    , m_owns(owns)
{
    if (!lifetime)
        return;
    ++lifetime->watchers;
    if (owns)
        ++lifetime->owners;
}

Handle::Handle(const Handle& other)
    : Handle(other.m_lifetime, other.m_pointer, other.m_owns)
{
}

Handle::Handle(Handle&& other) noexcept
    : m_lifetime(other.m_lifetime)
    , m_pointer(other.m_pointer)
    , m_owns(other.m_owns)
{
    other.m_lifetime = nullptr;
}

// The old target is let go only after this handle is whole again, since its destructor may reach back here.
Handle& Handle::operator=(Handle other) noexcept
{
    std::swap(m_lifetime, other.m_lifetime);
    std::swap(m_pointer, other.m_pointer);
    std::swap(m_owns, other.m_owns);
    return *this;
}

Handle::~Handle()
{
    Lifetime* lifetime = m_lifetime;
    if (!lifetime)
        return;
    if (m_owns && --lifetime->owners == 0 && lifetime->object) {
        // Handles made by the destructor must neither see a live object nor delete it a second time.
        lifetime->owners = INT_MAX / 2;
        lifetime->destroyed = true;
        delete lifetime->object;
    }
    if (--lifetime->watchers == 0)
        delete lifetime;
}

// Apart from checkedAddress, which runs at every use of a handle: the texts built here would give it a stack frame of
// its own, which the address sanitizer sets up and poisons at every call.
[[noreturn, gnu::noinline]] static void throwUnusable(bool wasSet, const std::type_info& pointerType)
{
    std::string name = typeName(pointerType);
    name.pop_back();
    throw Fault((wasSet ? "Used a destroyed " : "Used an empty handle to ") + name);
}

void* Handle::checkedAddress(const std::type_info& pointerType) const
{
    if (void* target = address())
        return target;
    throwUnusable(m_lifetime != nullptr, pointerType);
}

} // namespace platform
