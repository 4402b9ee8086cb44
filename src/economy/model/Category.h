#pragma once

#include "economy/core/DictionaryUtils.h"
#include "platform/base/DateTime.h"
#include "platform/base/List.h"

#include <memory>

namespace economy {

class Item;

using ItemList = platform::List<std::shared_ptr<Item>>;

/// A group of catalog items: a category, or the base of a campaign.
class ItemGroup {
public:
    ItemGroup() = default;
    ItemGroup(Text code, JsonMap xData, Text name, Text description)
        : code(std::move(code))
        , name(std::move(name))
        , description(std::move(description))
        , xData(std::move(xData))
    {
    }

    const Text& Code() const { return code; }
    void SetCode(Text value) { code = std::move(value); }
    const Text& Name() const { return name; }
    void SetName(Text value) { name = std::move(value); }
    const Text& Description() const { return description; }
    void SetDescription(Text value) { description = std::move(value); }
    const JsonMap& XData() const { return xData; }
    void SetXData(JsonMap value) { xData = std::move(value); }
    /// The live lists.
    ItemList& OriginalItems() { return originalItems; }
    void SetOriginalItems(ItemList value) { originalItems = std::move(value); }
    ItemList& OverrideItems() { return overrideItems; }
    void SetOverrideItems(ItemList value) { overrideItems = std::move(value); }

    /// Files the item with the originals or the overrides. An item filed twice is kept twice; Items shows it once.
    void AddItem(const std::shared_ptr<Item>& item);
    void SetItems(const ItemList& items);
    /// Every original, deleted or not, with the overrides applied by code.
    ItemList Items() const;

protected:
    /// The stored form's shared keys, after its class.
    JsonMap baseDictionary(const char* className) const;
    void readBase(const JsonMap& map);

    Text code;
    Text name;
    Text description;
    JsonMap xData;
    ItemList originalItems;
    ItemList overrideItems;
};

/// A category of the catalog.
class Category : public ItemGroup {
public:
    using ItemGroup::ItemGroup;

    JsonMap ToDictionary() const;
    static std::shared_ptr<Category> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }
};

/// A campaign of the catalog, between its release and its expiry.
class Campaign : public ItemGroup {
public:
    Campaign() = default;
    Campaign(Text code, JsonMap xData, Text name, Text description, platform::DateTime releasesAt,
        platform::DateTime expiresAt)
        : ItemGroup(std::move(code), std::move(xData), std::move(name), std::move(description))
        , releasesAt(releasesAt)
        , expiresAt(expiresAt)
    {
    }

    platform::DateTime ReleasesAt() const { return releasesAt; }
    void SetReleasesAt(platform::DateTime value) { releasesAt = value; }
    platform::DateTime ExpiresAt() const { return expiresAt; }
    void SetExpiresAt(platform::DateTime value) { expiresAt = value; }

    JsonMap ToDictionary() const;
    static std::shared_ptr<Campaign> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }

private:
    platform::DateTime releasesAt;
    platform::DateTime expiresAt;
};

} // namespace economy
