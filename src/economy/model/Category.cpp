/*
 * Sorts a group's items into originals and overrides and turns categories and campaigns into
 * stored maps and back. An item's own flag picks its list when it is added, and the two lists are
 * merged only when the items are asked for, so a later change to either list shows in the next
 * result. The stored form holds the group's own fields but no items, so a group read back starts
 * with both lists empty.
 */
#include "economy/model/Category.h"

#include "economy/core/DateUtils.h"
#include "economy/model/Item.h"
#include "economy/model/ItemsByCode.h"

namespace economy {

using platform::Value;

// The item must not be null. Its flag is read only here, so an item whose flag changes later stays
// in the list it was filed in.
void ItemGroup::AddItem(const std::shared_ptr<Item>& item)
{
    (item->IsOriginal ? originalItems : overrideItems).push_back(item);
}

void ItemGroup::SetItems(const ItemList& items)
{
    // AddItem only appends, so the old items have to go first. The argument must therefore not be
    // one of this group's own live lists, which would be empty by the time the loop reads it.
    originalItems.clear();
    overrideItems.clear();
    for (const std::shared_ptr<Item>& item : items)
        AddItem(item);
}

ItemList ItemGroup::Items() const
{
    ItemsByCode items;
    for (const std::shared_ptr<Item>& item : originalItems)
        items.put(item);
    // The overrides work on what is already filed by code, so the originals have to be in place
    // before this step.
    items.apply(overrideItems);
    return items.values();
}

JsonMap ItemGroup::baseDictionary(const char* className) const
{
    // Absent extra data is written as an empty value, so the key is present either way.
    return newJsonMap(
        {{"class", className}, {"code", DictionaryUtils::ValueOf(code)}, {"name", DictionaryUtils::ValueOf(name)},
            {"xData", xData ? Value(xData) : Value()}, {"description", DictionaryUtils::ValueOf(description)}});
}

// The class key is not looked at, so the caller has to know which kind of group the map holds.
void ItemGroup::readBase(const JsonMap& map)
{
    code = DictionaryUtils::GetString(map, "code");
    name = DictionaryUtils::GetString(map, "name");
    description = DictionaryUtils::GetString(map, "description");
    xData = DictionaryUtils::GetDictionary(map, "xData");
}

JsonMap Category::ToDictionary() const
{
    return baseDictionary("category");
}

std::shared_ptr<Category> Category::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    auto category = std::make_shared<Category>();
    category->readBase(map);
    return category;
}

JsonMap Campaign::ToDictionary() const
{
    JsonMap map = baseDictionary("campaign");
    // Both dates are stored as ISO 8601 text, the form that FromDictionary parses.
    map->set("releasesAt", DictionaryUtils::ValueOf(DateUtils::DateToISO8601(releasesAt)));
    map->set("expiresAt", DictionaryUtils::ValueOf(DateUtils::DateToISO8601(expiresAt)));
    return map;
}

std::shared_ptr<Campaign> Campaign::FromDictionary(const JsonMap& map)
{
    // A null map gives a null campaign, not an empty one, so callers must check the result.
    if (!map)
        return nullptr;
    auto campaign = std::make_shared<Campaign>();
    campaign->readBase(map);
    campaign->releasesAt = DateUtils::DateFromISO8601(DictionaryUtils::GetString(map, "releasesAt"));
    campaign->expiresAt = DateUtils::DateFromISO8601(DictionaryUtils::GetString(map, "expiresAt"));
    return campaign;
}

} // namespace economy
