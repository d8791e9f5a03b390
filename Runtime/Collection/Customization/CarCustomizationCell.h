// The car list: one cell per car (its id, its parts template, its name in analytics, its two
// pictures and the drift points that fill its unlock bar), in the order cars are earned.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/UI/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvio::Collection {

class CarCustomizationCell : public Engine::Asset {
public:
    int CarID() const { return carID; }
    const Engine::ObjectTemplate& CarPartsPrefab() const { return carPartsPrefab; }
    const std::string& AnalyticsCarName() const { return analyticsCarName; }
    const std::shared_ptr<const Engine::UI::Sprite>& CarBackgroundIcon() const { return carBackgroundIcon; }
    const std::shared_ptr<const Engine::UI::Sprite>& CarFrontIcon() const { return carFrontIcon; }
    int DriftPointsCost() const { return driftPointsCost; }
    // An authoring hook; ids are content.
    void ChangeCarID(int) {}

    // "carID", "carPartsPrefab", "analyticsCarName", "driftPointsCost" (above 0), and "model":
    // the car model both pictures are drawn from.
    void Load(const Engine::AssetReader& reader) override;

    int carID = 0;
    Engine::ObjectTemplate carPartsPrefab;
    std::string analyticsCarName;
    std::shared_ptr<const Engine::UI::Sprite> carBackgroundIcon;
    std::shared_ptr<const Engine::UI::Sprite> carFrontIcon;
    int driftPointsCost = 1000;
    std::string model;
};

class CarCustomizationContainer : public Engine::Asset {
public:
    const std::vector<CarCustomizationCell*>& carCustomizationCells() const { return cells; }
    int Count() const { return static_cast<int>(cells.size()); }
    CarCustomizationCell* GetCarCellById(int id) const;
    // -1 when no cell has the id.
    int GetCarIndexById(int id) const;
    // The car after `id`, wrapping to the first; the first car for an id not in the list.
    int GetNextCarId(int id) const;
    int GetNextCellIndex(int index) const { return index + 1 < Count() ? index + 1 : 0; }

    // "cells": car cell asset names (at least one, ids unique).
    void Load(const Engine::AssetReader& reader) override;

    std::vector<CarCustomizationCell*> cells;
};

} // namespace Tarvio::Collection
