#pragma once

#include "Vornhollow/Scripts/model/vo/ResourceType.h"

namespace Vornhollow {

/// What one building uses of each utility per minute, and which utility is its main need.
struct BuildingResources {
    ResourceType dominantRT = ResourceType::UNDEFINED;
    int buildingUid = 0;
    float electricity = 0;
    float water = 0;
    float garbage = 0;

    BuildingResources() = default;
    explicit BuildingResources(int buid) : buildingUid(buid) {}

    /// The use per minute; -1 for a kind that is no utility.
    float GetValueByType(ResourceType rt) const;
    float GetValueByTypePerTick(ResourceType rt) const;
    bool HasValue(ResourceType rt) const { return GetValueByType(rt) > 0; }
    bool HasValues() const;
    /// Sets the use, at least 0.
    void SetValueByType(ResourceType rt, float val);
    /// Lowers the use, at least to 0.
    void Sub(ResourceType rt, float val);

private:
    /// The field of a utility, none for another kind; const or not as `self` is.
    template <class Self>
    static auto* Slot(Self& self, ResourceType rt) {
        using Field = decltype(&self.electricity);
        switch (rt) {
            case ResourceType::ELECTRICITY: return &self.electricity;
            case ResourceType::WATER: return &self.water;
            case ResourceType::GARBAGE: return &self.garbage;
            default: return Field{nullptr};
        }
    }
};

}  // namespace Vornhollow
