#include "economy/http/QorvexEconomyHeaders.h"

#include "platform/base/Strings.h"

namespace economy {

QorvexEconomyHeaders::Values& QorvexEconomyHeaders::GetAll(std::string_view name)
{
    const std::string wanted = platform::toLower(name);
    for (auto& [key, values] : headers) {
        if (platform::toLower(key) == wanted)
            return values;
    }
    return headers.emplace_back(std::string(name), Values()).second;
}

void QorvexEconomyHeaders::Add(std::string_view name, std::string value)
{
    GetAll(name).push_back(std::move(value));
}

std::string QorvexEconomyHeaders::Get(std::string_view name)
{
    const Values& values = GetAll(name);
    return values.empty() ? std::string() : values.front();
}

bool QorvexEconomyHeaders::Contains(std::string_view name)
{
    return !GetAll(name).empty();
}

void QorvexEconomyHeaders::Set(std::string_view name, std::string value)
{
    Values& values = GetAll(name);
    values.clear();
    values.push_back(std::move(value));
}

void QorvexEconomyHeaders::Pop(std::string_view name)
{
    std::erase_if(headers, [name](const auto& entry) { return entry.first == name; });
}

void QorvexEconomyHeaders::Write(std::string& out) const
{
    for (const auto& [key, values] : headers) {
        for (const std::string& value : values)
            out += key + ": " + value + "\r\n";
    }
}

platform::List<std::string> QorvexEconomyHeaders::Keys() const
{
    platform::List<std::string> keys;
    for (const auto& entry : headers)
        keys.push_back(entry.first);
    return keys;
}

} // namespace economy
