/*
 * Applies a class's described fields to an object in memory, and reads the plain value types that
 * FieldType hands on to readField(). Members works on untyped memory: it adds a field's offset to
 * the object's address and lets that field's operations do the typed work.
 */
#include "platform/templates/Fields.h"

#include "platform/base/DataNode.h"

#include <algorithm>

namespace platform {

void Members::addField(const char* name, std::ptrdiff_t offset, const Field::Operations* operations)
{
    fields.push_back({name, offset, operations});
}

void Members::addMethod(const Method& method)
{
    methods.push_back(method);
}

// Fields without a key in the source keep their values. The object must be of the class that was
// described, since the offsets are applied unchecked.
void Members::read(void* object, const FieldSource& source) const
{
    for (const std::string& key : source.keys()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end())
            source.fail("unknown field \"" + key + "\"");
        field->operations->read(static_cast<char*>(object) + field->offset, source[key]);
    }
}

void Members::remap(void* object, const Copier& copier) const
{
    for (const Field& field : fields)
        field.operations->remap(static_cast<char*>(object) + field.offset, copier);
}

void readField(std::string& value, const FieldSource& source)
{
    value = source.asString();
}

void readField(Vec2& value, const FieldSource& source)
{
    const Vec4 read = source.asVector(2);
    value = {read.x, read.y};
}

void readField(Vec3& value, const FieldSource& source)
{
    const Vec4 read = source.asVector(3);
    value = {read.x, read.y, read.z};
}

void readField(Vec4& value, const FieldSource& source)
{
    value = source.asVector(4);
}

void readField(Color& value, const FieldSource& source)
{
    value = source.asColor();
}

void readField(Rect& value, const FieldSource& source)
{
    const Vec4 read = source.asVector(4);
    value = {read.x, read.y, read.z, read.w};
}

void readField(Value& value, const FieldSource& source)
{
    const DataNode data = source.asData();
    if (data.isNull())
        value = nullptr;
    else if (data.isBool())
        value = data.asBool();
    else if (data.isInteger())
        value = data.asLong();
    else if (data.isNumber())
        value = data.asDouble();
    else
        value = source.asString();
}

} // namespace platform
