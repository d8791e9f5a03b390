// What a result screen reports when it leaves: the level's drift points and whether the car
// being unlocked was resolved and claimed.
#pragma once

namespace Tarvio::Collection {

class OpenCarCustomizationDataUnit {
public:
    OpenCarCustomizationDataUnit() = default;
    OpenCarCustomizationDataUnit(int collectedPoints, bool isCarUnlocked, bool isCarCollected)
        : collectedPoints_(collectedPoints), isCarUnlocked_(isCarUnlocked), isCarCollected_(isCarCollected) {}

    int CollectedPoints() const { return collectedPoints_; }
    bool IsCarUnlocked() const { return isCarUnlocked_; }
    bool IsCarCollected() const { return isCarCollected_; }

private:
    int collectedPoints_ = 0;
    bool isCarUnlocked_ = false;
    bool isCarCollected_ = false;
};

} // namespace Tarvio::Collection
