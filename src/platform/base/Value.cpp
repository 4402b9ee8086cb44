/*
 * Implements the untemplated half of Value on top of std::any. The header's templates reduce
 * stored values to a few types, and these functions test for and read back exactly those.
 * integer() and number() expect is() to have succeeded first, since std::any_cast throws on any
 * other type.
 */
#include "platform/base/Value.h"

#include "platform/base/TypeName.h"

namespace platform {

std::string Value::typeName() const
{
    if (isNone())
        return "none";
    if (holds(typeid(std::string)))
        return "string";
    // A live target is named by its actual class; a dead handle falls back to the stored type.
    const Counted* target = handle().counted();
    return platform::typeName(target ? typeid(*target) : m_value.type());
}

bool Value::holds(const std::type_info& type) const
{
    return m_value.type() == type;
}

int64_t Value::integer() const
{
    return std::any_cast<int64_t>(m_value);
}

double Value::number() const
{
    return holds(typeid(double)) ? std::any_cast<double>(m_value) : static_cast<double>(integer());
}

const Handle& Value::handle() const
{
    // One shared empty handle stands in when no handle is stored, so callers can ask for counted()
    // without checking the kind first.
    static const Handle none;
    const Handle* stored = std::any_cast<Handle>(&m_value);
    return stored ? *stored : none;
}

void Value::setHandle(const Handle& handle)
{
    // An empty handle leaves the value as none. Any other is stored as plain Handle, whatever
    // handle class came in, which is the one type that handle() looks for.
    if (handle.isSet())
        m_value = handle;
}

void Value::throwMismatch(const std::type_info& wanted) const
{
    throw Fault("Expected a value of type " + platform::typeName(wanted) + ", but found " + typeName());
}

} // namespace platform
