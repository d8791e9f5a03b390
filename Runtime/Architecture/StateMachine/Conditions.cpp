// Loading and type registration of the condition assets.
#include "Engine/Core/AssetReader.h"
#include "Runtime/Architecture/StateMachine/BoolConditionSO.h"
#include "Runtime/Architecture/StateMachine/CompositeConditionSO.h"

namespace SOArchitecture::StateMachine {

// Holds the fixed answer of this condition, taken as it stands from the asset.
void BoolConditionSO::Load(const Engine::AssetReader& reader) {
    reader.Read("value", value);
}

void CompositeConditionSO::Load(const Engine::AssetReader& reader) {
    // Checked before Child is asked for the key, so an asset without it is reported under that
    // name.
    if (!reader.Has("composite")) reader.Fail("composite", "is missing");
    composite = CompositeCondition::Read(reader.Child("composite"));
}

TARVIO_REGISTER_ASSET(BoolConditionSO);
TARVIO_REGISTER_ASSET(CompositeConditionSO);

} // namespace SOArchitecture::StateMachine
