#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/CHFData.h"

namespace Vornhollow {

class BuildingData;

/// The city services of the loaded city: crime, health and fire. Each service that the city has reached keeps a
/// problem value, computed elsewhere and pushed in, and this model turns it into incidents on residential buildings
/// tick by tick; an incident ends by itself or early at the player's request.
class CHFProxy : public DefaultProxy {
public:
    static CHFProxy& instance();
    void Renew() override { *this = CHFProxy(); }

    /// Carries the removed std::shared_ptr<CHFOccurrence>.
    static inline const std::string EVENT_OCCURRENCE_REMOVED = "EVENT_OCCURRENCE_REMOVED";
    /// Carries the added std::shared_ptr<CHFOccurrence>.
    static inline const std::string EVENT_OCCURRENCE_ADDED = "EVENT_OCCURRENCE_ADDED";
    /// No payload.
    static inline const std::string EVENT_CAR_ADDED = "EVENT_CAR_ADDED";
    /// No payload; raised when a value changes in its thousandths.
    static inline const std::string EVENT_VALUE_CHANGED = "EVENT_VALUE_CHANGED";
    /// Carries the new CHFData*.
    static inline const std::string EVENT_ENABLE_CHF = "EVENT_ENABLE_CHF";
    static inline const std::string SAVE_FILE_NAME = "CHFProxy.txt";

    static constexpr float MIN_CHF_VALUE_FOR_OCCURRENCE = 0.01f;
    static constexpr int MIN_DISTRICT_TO_END_OCCURANCE_WITH_CURRENCY = 6;
    static constexpr int kMaxCars = 6;
    static constexpr int kTextIds = 28;

    /// The building model's owned records, handed over at every recomputation.
    std::vector<std::shared_ptr<BuildingData>> activeBuildings;
    std::optional<CHFDataContainer> container;
    int cityIndex = -1;
    /// The residential build-out last handed over; the value formula reads it.
    float percentResidentBuildingsBuilt = 0;

    std::string SAVE_FILE() const;
    void ReadData(int ci);
    /// The load from the city's saved text; none when the file is missing or empty.
    void ReadData(int ci, const std::optional<std::string>& savedText);
    void Reset();
    void SaveData();
    void SaveDataImmediately() override;

    CHFData* GetCHFDataByType(CHFType type);
    const CHFData* GetCHFDataByType(CHFType type) const;
    bool HasData(CHFType type) const { return GetCHFDataByType(type) != nullptr; }
    float GetCHFValue(CHFType type) const;
    std::vector<CHFType> GetExistingCHFTypes() const;
    /// The record of the service, made when it is missing.
    CHFData& EnableCHF(CHFType type);

    /// Crime first, then health, then fire.
    std::vector<std::shared_ptr<CHFOccurrence>> GetAllOccurrances() const;
    /// How many services have an open incident, not how many incidents there are.
    int GetTotalOccurencies() const;
    bool HasOccurrences() const;
    bool HasOccurrences(int buildingUid) const;
    std::shared_ptr<CHFOccurrence> GetOccurrence(int buildingUid) const;
    CHFType GetTypeByOccurranceUid(int uid) const;
    /// The incident on that building ends on the next tick; one with a tick or less left is left alone.
    void EndOccuarance(int buildingUid);

    /// False, with an error line, once the service has its six cars. The service must be enabled.
    bool AddCar(CHFType type);
    int MaxCars(CHFType) const { return kMaxCars; }

    void SetActiveBuildingsForOccurrancies(std::vector<std::shared_ptr<BuildingData>> list,
                                           float percentResidentsBuildingBuilt);
    void OnTick();

private:
    CHFProxy() = default;

    void TickService(CHFData& data);
    int IncidentCap(float value) const;
    void OpenIncident(CHFData& data);
    void EndDueIncident(CHFData& data);
};

}  // namespace Vornhollow
