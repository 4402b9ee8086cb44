/*
 * Replaces "$name" and "${expression}" in template data by their values. fill() walks arrays and
 * objects and passes their texts and keys to fillText(), which calls Expression; that in turn
 * looks names up here through find().
 */
#include "platform/templates/Parameters.h"

#include "platform/templates/Expression.h"

#include <cctype>

namespace platform {

Parameters Parameters::inherited() const
{
    Parameters below;
    below.m_shared = m_shared;
    return below;
}

void Parameters::share(std::string_view name, Shared<const DataNode> value)
{
    // find() prefers an own value, which would hide the shared one.
    m_own.remove(name);
    m_shared.set(name, std::move(value));
}

Shared<const DataNode> Parameters::find(std::string_view name) const
{
    return m_own.contains(name) ? m_own.at(name) : m_shared.valueOr(name);
}

DataNode Parameters::fill(const DataNode& node) const
{
    if (node.isString())
        return fillText(node.asString());
    if (node.isArray()) {
        DataNode filled = DataNode::array();
        for (const DataNode& item : node.items())
            filled.push(fill(item));
        return filled;
    }
    if (node.isObject()) {
        DataNode filled = DataNode::object();
        for (const auto& [key, value] : node.members())
            filled[Expression::toText(fillText(key))] = fill(value);
        return filled;
    }
    return node;
}

DataNode Parameters::fillText(std::string_view text) const
{
    // The whole rest is one expression: "$speed * 2" is computed, while "$5" stays text.
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])))
        return Expression::evaluate(text.substr(1), *this);

    std::string filled;
    for (size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        // The first "}" closes, so an expression can't contain one.
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw Fault("\"${\" is not closed");
        DataNode value = Expression::evaluate(text.substr(open + 2, close - open - 2), *this);

        // An expression that is the whole text keeps its type.
        if (filled.empty() && open == 0 && close + 1 == text.size())
            return value;
        // "a${1 + 1}b" appends "a" and "2", and the last "b" is added at the end. Inserted text
        // isn't searched again.
        filled.append(text.substr(0, open)).append(Expression::toText(value));
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

} // namespace platform
