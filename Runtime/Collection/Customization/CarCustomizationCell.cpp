/*
 * Loads the car cells and the ordered list that holds them, and answers lookups by car id. The
 * lookups go through GetCarIndexById, which takes the first match, so they depend on the unique
 * ids that the list's Load checks for.
 */
#include "Runtime/Collection/Customization/CarCustomizationCell.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"
#include "Runtime/Collection/Customization/CarIcons.h"

namespace Tarvio::Collection {

TARVIO_REGISTER_ASSET(CarCustomizationCell);
TARVIO_REGISTER_ASSET(CarCustomizationContainer);

void CarCustomizationCell::Load(const Engine::AssetReader& reader) {
    reader.ReadRequired("carID", carID);
    reader.ReadRequired("carPartsPrefab", carPartsPrefab);
    reader.Read("analyticsCarName", analyticsCarName);
    reader.ReadRequired("driftPointsCost", driftPointsCost);
    reader.Read("model", model);
    if (driftPointsCost <= 0) reader.Fail("driftPointsCost", "must be above 0");
    // Without a model both pictures stay null, so users of the icons must allow for that.
    if (!model.empty()) {
        carFrontIcon = CarIcons::Front(model);
        carBackgroundIcon = CarIcons::Background(model);
    }
}

CarCustomizationCell* CarCustomizationContainer::GetCarCellById(int id) const {
    const int index = GetCarIndexById(id);
    return index < 0 ? nullptr : cells[static_cast<size_t>(index)];
}

int CarCustomizationContainer::GetCarIndexById(int id) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]->CarID() == id) return static_cast<int>(i);
    return -1;
}

// With ids 7, 3, 9 the car after 3 is 9 and the car after 9 is 7. An empty list gives back the id
// it was asked about.
int CarCustomizationContainer::GetNextCarId(int id) const {
    if (cells.empty()) return id;
    const int index = GetCarIndexById(id);
    if (index < 0) return cells.front()->CarID();
    return cells[static_cast<size_t>(GetNextCellIndex(index))]->CarID();
}

void CarCustomizationContainer::Load(const Engine::AssetReader& reader) {
    reader.RefList("cells", cells);
    if (cells.empty()) reader.Fail("cells", "must list at least one car");
    // Compares each pair once and names the later cell. With ids 1, 2, 1, 3, stepping from 2 would
    // lead back to 1 and never reach 3.
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (cells[i]->CarID() == cells[j]->CarID())
                reader.Fail("cells[" + std::to_string(i) + "]",
                            "repeats the car id " + std::to_string(cells[i]->CarID()));
}

} // namespace Tarvio::Collection
