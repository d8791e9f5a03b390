// Items: what inventories count. A static item is its own single instance, keyed by its authored
// id; a dynamic item hands out copies, each registered in the item database under a fresh
// random id, so every instance can carry data of its own.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/UI/Sprite.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace InventorySystem {

class ItemSO : public Engine::Asset {
public:
    virtual int StaticID() const = 0;
    virtual int DynamicID() const = 0;
    virtual std::shared_ptr<const Engine::UI::Sprite> Icon() const = 0;
    virtual std::string ItemName() const = 0;
    // The instance's own data for storage; static items have none.
    virtual nlohmann::json Serialize() const { return nullptr; }
    virtual ItemSO* Deserialize(int dynamicId, const nlohmann::json& data);

    // The instance an inventory holds: a static item is itself, a dynamic item a new copy that
    // the database now knows.
    ItemSO* GetInstance();

    bool IsDynamic() const { return StaticID() != DynamicID(); }
    bool isInstance = false;

protected:
    virtual ItemSO* OnGetInstance() = 0;
};

class StaticItemSO : public ItemSO {
public:
    int StaticID() const override { return id; }
    int DynamicID() const override { return StaticID(); }
    std::shared_ptr<const Engine::UI::Sprite> Icon() const override { return icon; }
    std::string ItemName() const override { return name; }
    // The short symbol printed after amounts and prices.
    virtual std::string Glyph() const { return glyph; }

    // "id", "name", "glyph".
    void Load(const Engine::AssetReader& reader) override;

    int id = 0;
    std::string name;
    std::string glyph;
    std::shared_ptr<const Engine::UI::Sprite> icon;

protected:
    ItemSO* OnGetInstance() override { return this; }
};

// A template whose instances are run-time copies owned by the item database.
class DynamicItemSO : public StaticItemSO {
public:
    int DynamicID() const override { return dynamicID; }
    nlohmann::json Serialize() const override { return OnSerialize(); }
    ItemSO* Deserialize(int dynamicId, const nlohmann::json& data) override;

    int dynamicID = 0;

protected:
    // A copy of this template with everything but its id.
    virtual std::unique_ptr<DynamicItemSO> CloneItem() const = 0;
    virtual void OnInstanceCreated(DynamicItemSO* instance) = 0;
    virtual nlohmann::json OnSerialize() const = 0;
    virtual void OnDeserialize(const nlohmann::json& data) = 0;
    ItemSO* OnGetInstance() override;

private:
    // Keeps a run-time copy alive for the rest of the run, as the database holds it.
    static DynamicItemSO* Keep(std::unique_ptr<DynamicItemSO> copy);
};

} // namespace InventorySystem
