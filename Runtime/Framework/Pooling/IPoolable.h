// What a pooled object's component offers: the template it was copied from, so a returned copy
// finds its pool again.
#pragma once

#include "Engine/Core/ObjectTemplate.h"

namespace Corvex::Scripts::Systems {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual const Engine::ObjectTemplate& OriginalPrefab() const = 0;
    virtual void SetOriginalPrefab(const Engine::ObjectTemplate& original) = 0;
};

} // namespace Corvex::Scripts::Systems
