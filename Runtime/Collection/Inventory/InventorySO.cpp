/*
 * Raises the change events that listeners join through Register.
 */
#include "Runtime/Collection/Inventory/InventorySO.h"

namespace InventorySystem {

void InventorySO::OnChanged(ItemSO* item, int64_t delta) {
    if (delta == 0) return;
    onChangedDeltaActions_.Invoke(item, delta);
    onChangedActions_.Invoke();
}

// Reaches the plain listeners alone, so delta listeners hear nothing of a change announced this
// way.
void InventorySO::OnChanged() {
    onChangedActions_.Invoke();
}

} // namespace InventorySystem
