#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/BuildingOperation.h"
#include "Vornhollow/Scripts/model/vo/DonationValue.h"
#include "Vornhollow/Scripts/model/vo/HatPresentationData.h"
#include "Vornhollow/Scripts/model/vo/MinionType.h"
#include "Vornhollow/Scripts/model/vo/PeopleData.h"
#include "Vornhollow/Scripts/model/vo/PeopleType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mw {
class GameObject;
}

namespace Vornhollow {

/// The inhabitants walking in the loaded city: one record per figure in the scene, the person templates by type,
/// the hats, the names and sayings already handed out, the donations received and the extra kind of person a quest
/// wants. Nothing of it is saved; every city load starts with nobody walking.
class PeopleProxy : public DefaultProxy {
public:
    static PeopleProxy& instance();
    void Renew() override { *this = PeopleProxy(); }

    using PeopleTemplate = mw::Ref<mw::GameObject>;

    /// Carries the removed std::shared_ptr<PeopleData>.
    static inline const std::string EVENT_REMOVE_PEOPLE = "EVENT_REMOVE_PEOPLE";
    /// Whether an EVENT_REMOVE_PEOPLE takes away the registered person `uid`.
    static bool RemovesPerson(const EventData& ed, int uid);
    /// Carries the DonationValue.
    static inline const std::string EVENT_DONATION_RECEIVED = "EVENT_DONATION_RECEIVED";
    /// These carry the person's uid.
    static inline const std::string EVENT_PAUSE_PEOPLE = "EVENT_PAUSE_PEOPLE";
    static inline const std::string EVENT_STOP_PEOPLE = "EVENT_STOP_PEOPLE";
    static inline const std::string EVENT_RESUME_PEOPLE = "EVENT_RESUME_PEOPLE";
    static inline const std::string EVENT_SPAWN_HAT = "EVENT_SPAWN_HAT";
    static inline const std::string EVENT_REMOVE_HAT = "EVENT_REMOVE_HAT";
    /// Named for listeners, never raised.
    static inline const std::string EVENT_ADD_PEOPLE = "EVENT_ADD_PEOPLE";
    static inline const std::string EVENT_ADD_PROFESSIONAL = "EVENT_ADD_PROFESSIONAL";

    /// A 1.8 m figure drawn 3.6 m tall: at the city's zoom on a phone a person reads at a glance beside a car and a
    /// door, as the look asks, in place of a speck on the pavement.
    static constexpr mw::Vec3 PEOPLE_SCALE{2, 2, 2};
    /// Half the width of the tap box in the figure's own measure: 6 m across at PEOPLE_SCALE, a fingertip wide on a
    /// phone at the city's zoom, and no wider than the pavement and half the road beside it.
    static constexpr float PEOPLE_COLLIDER_RAD = 1.5f;
    static constexpr float PEOPLE_PATH_RAD = 0.5f;

    int cityIndex = 0;
    int MaxCivilians = 70;
    int PeoplePerBuilding = 1;
    /// The person the player tapped last.
    int currentlySelectedPeopleUid = 0;
    /// Unix seconds of the last Santa; 0 until one came.
    int lastSantaSpawnTimestamp = 0;

    /// Everyone walking, in the order they were registered.
    std::vector<std::shared_ptr<PeopleData>> peopleData;
    std::unordered_map<int, std::string> returnedNames;
    std::unordered_map<int, std::string> returnedSayings;
    /// Set before each people popup: what the city still lacks, for a saying about it.
    std::optional<std::string> missingBuildingOrStreetElementName;
    int peopleSayingCounter = 0;
    std::vector<DonationValue> donationReceived;
    PeopleType additionalTypeToSpawn = PeopleType::UNDEFINED;
    std::vector<HatPresentationData> hatList;
    std::map<PeopleType, std::vector<PeopleTemplate>> type2Templates;

    void ReadData(int ci);
    void SaveDataImmediately() override {}
    /// Destroys every figure and forgets the people, their names, sayings and donations; templates, hats, the cap
    /// and the Santa time stay.
    void Reset();

    // The registry.
    void AddPerson(const std::shared_ptr<PeopleData>& pd);
    bool RemovePerson(const std::shared_ptr<PeopleData>& pd);
    bool RemovePerson(int uid);
    bool RemovePeople(int uid) { return RemovePerson(uid); }
    std::shared_ptr<PeopleData> GetPeopleData(int uid) const;
    bool HasPeopleByType(PeopleType pt) const;
    bool HasPeopleByType(std::span<const PeopleType> ptList) const;
    std::shared_ptr<PeopleData> GetPeopleDataByType(PeopleType pt) const;
    int GetTotalPeopleByType(PeopleType pt) const;
    void PausePeople(int uid) { TriggerEvent(EVENT_PAUSE_PEOPLE, uid); }
    void StopPeople(int uid) { TriggerEvent(EVENT_STOP_PEOPLE, uid); }
    void ResumePeople(int uid) { TriggerEvent(EVENT_RESUME_PEOPLE, uid); }
    void SetAdditionalTypeToSpawn(PeopleType pt);

    // The person templates.
    void SetAllPresentationTemplates(const std::vector<PeopleTemplate>& allPeopleTemplates);
    PeopleTemplate GetPeopleTemplateByType(PeopleType pt) const;
    PeopleTemplate GetPeopleTemplateByMinionType(MinionType minionType) const;
    PeopleTemplate GetPeopleTemplateByProfession(BuildingOperation bo) const;
    PeopleTemplate GetPeopleTemplateByPresClass(const std::string& pressClass) const;
    static std::shared_ptr<PeopleData> GetNewPeopleData(const std::string& presClass);

    // Names, sayings and professions, in the current language.
    std::optional<std::string> GetPeopleName(int uid);
    std::optional<std::string> GetPeopleSaying(int uid);
    static std::string GetRandomSaying();
    std::optional<std::string> GetPeopleProfession(int uid) const;
    static std::optional<std::string> GetPeopleProfessionByType(PeopleType peopleType);

    // Donations: each person gives once while the city is loaded.
    std::optional<DonationValue> GetReceivedDonation(int peopleUid) const;
    bool ReceiveDonation(const DonationValue& dv);

    // Hats.
    void SetHatData(std::vector<HatPresentationData> hats, const std::optional<HatPresentationData>& unused = {});
    std::optional<HatPresentationData> GetRandHatPres() const;
    std::optional<HatPresentationData> GetHatDataByName(const std::string& name) const;
    void SpawnHat(int peopleUid, const std::string& hatName);
    void RemoveHat(int peopleUid);

private:
    PeopleProxy() = default;

    std::string NewSaying();
};

}  // namespace Vornhollow
