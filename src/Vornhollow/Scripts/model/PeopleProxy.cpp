/*
 * Keeps the people now in the city together with the templates, names, sayings, donations and hats
 * that belong to them. AddPerson and RemovePerson maintain the list, and most other lookups by uid
 * go through GetPeopleData. Names and sayings are drawn at random on first request and then cached
 * by uid, so a person stays consistent. SetAllPresentationTemplates has to run before templates
 * are asked for, and SetHatData before hats are. Reset drops everything tied to the people but
 * keeps templates and hats.
 */
#include "Vornhollow/Scripts/model/PeopleProxy.h"

#include <algorithm>
#include <utility>

#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "Vornhollow/Scripts/view/people/Profession.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Vornhollow {

namespace {

// These counts bound the random number that Numbered appends to a translation key, so they have to
// change together with the numbered texts.
constexpr int kNames = 20;
constexpr int kRandomSayings = 566;
constexpr int kMissingSayings = 11;
constexpr int kCashSayings = 144;
constexpr int kBigCashSayings = 146;
/// The figure's presentation, known here by its registered name only: the model does not reach into the view.
constexpr std::string_view kPresentationComponent = "PeoplePresentation";

std::string Numbered(const std::string& prefix, int count) {
    return prefix + std::to_string(RandomUtils::Range(0, count));
}

bool HasPresentation(const mw::GameObject& figure) {
    // Compares registered type names as text, so renaming that component without changing the
    // constant would make SetAllPresentationTemplates refuse every template.
    return std::ranges::any_of(figure.components(),
                               [](const auto& c) { return c->TypeName() == kPresentationComponent; });
}

/// One of the templates, uniformly; none for an empty list.
PeopleProxy::PeopleTemplate PickOne(const std::vector<PeopleProxy::PeopleTemplate>& templates) {
    return RandomUtils::GetRandElement(templates).value_or(PeopleProxy::PeopleTemplate{});
}

}  // namespace

PeopleProxy& PeopleProxy::instance() {
    static PeopleProxy proxy;
    return proxy;
}

void PeopleProxy::ReadData(int ci) {
    Reset();
    cityIndex = ci;
}

void PeopleProxy::Reset() {
    // The figures are destroyed here directly and no EVENT_REMOVE_PEOPLE is raised. TryGet yields
    // nothing for a person without a figure, who is then just dropped from the list.
    for (const auto& person : peopleData)
        if (auto* figure = person->presTransform.TryGet()) mw::GameObject::Destroy(*figure);
    peopleData.clear();
    // The caches are keyed by uid; left in place, they would hand an old name or saying to a later
    // person with the same uid.
    returnedNames.clear();
    returnedSayings.clear();
    donationReceived.clear();
    additionalTypeToSpawn = PeopleType::UNDEFINED;
}

void PeopleProxy::AddPerson(const std::shared_ptr<PeopleData>& pd) {
    if (!pd) return mw::Log::Error("PeopleProxy null passed");
    const int uid = pd->peopleUid();
    // Keeps uids unique in the list, which the first-match searches below rely on. A duplicate is
    // logged and the person already there stays.
    if (GetPeopleData(uid)) return mw::Log::Error("PeopleProxy EXISTING PEOPLE ID {}", uid);
    peopleData.push_back(pd);
}

bool PeopleProxy::RemovesPerson(const EventData& ed, int uid) {
    const auto& removed = ed.DataRecord<PeopleData>();
    // Lets a listener ask whether a removal event concerns its own person. A person whose uid is
    // still -1 never matches, not even when -1 is asked for.
    return removed && removed->_peopleUid != -1 && removed->_peopleUid == uid;
}

bool PeopleProxy::RemovePerson(const std::shared_ptr<PeopleData>& pd) {
    // A null person is searched for as uid -1, so the failed lookup is logged and reported in the
    // same place as any other.
    return pd ? RemovePerson(pd->peopleUid()) : RemovePerson(-1);
}

bool PeopleProxy::RemovePerson(int uid) {
    const auto found = std::ranges::find_if(peopleData, [uid](const auto& pd) { return pd->_peopleUid == uid; });
    if (found == peopleData.end()) {
        mw::Log::Error("Can't find people data to delete.");
        return false;
    }
    // This copy keeps the person alive past the erase, which invalidates the iterator and may drop
    // the list's reference. The event follows the erase, so listeners already see the list without
    // that person.
    const std::shared_ptr<PeopleData> removed = *found;
    peopleData.erase(found);
    TriggerEvent(EVENT_REMOVE_PEOPLE, removed);
    return true;
}

std::shared_ptr<PeopleData> PeopleProxy::GetPeopleData(int uid) const {
    for (const auto& pd : peopleData)
        if (pd->_peopleUid == uid) return pd;
    return nullptr;
}

bool PeopleProxy::HasPeopleByType(PeopleType pt) const { return GetPeopleDataByType(pt) != nullptr; }

bool PeopleProxy::HasPeopleByType(std::span<const PeopleType> ptList) const {
    // True as soon as one of the types is present; an empty list gives false.
    return std::ranges::any_of(ptList, [this](PeopleType pt) { return HasPeopleByType(pt); });
}

std::shared_ptr<PeopleData> PeopleProxy::GetPeopleDataByType(PeopleType pt) const {
    for (const auto& pd : peopleData)
        if (pd->peopleType == pt) return pd;
    return nullptr;
}

int PeopleProxy::GetTotalPeopleByType(PeopleType pt) const {
    return static_cast<int>(std::ranges::count_if(peopleData, [pt](const auto& pd) { return pd->peopleType == pt; }));
}

void PeopleProxy::SetAdditionalTypeToSpawn(PeopleType pt) {
    additionalTypeToSpawn = pt;
    mw::Log::Debug("PeopleProxy SetAdditionalTypeToSpawn {}", mw::EnumName(pt));
}

void PeopleProxy::SetAllPresentationTemplates(const std::vector<PeopleTemplate>& allPeopleTemplates) {
    // Every start-up hands over the scene's whole list: the last one given is the list, not one more copy of it.
    type2Templates.clear();
    for (const auto& person : allPeopleTemplates) {
        const auto* figure = person.TryGet();
        if (!figure) {
            mw::Log::Error("PeopleProxy a person template is missing");
            continue;
        }
        if (!HasPresentation(*figure)) {
            mw::Log::Error("PeopleProxy template without PeoplePresentation: {}", figure->name());
            continue;
        }
        // The figure's name decides the people type, and several templates may share one type;
        // GetPeopleTemplateByType then picks among them at random.
        type2Templates[PeopleTypeUtil::GetPeopleTypeByPresClass(figure->name())].push_back(person);
    }
}

PeopleProxy::PeopleTemplate PeopleProxy::GetPeopleTemplateByType(PeopleType pt) const {
    const auto found = type2Templates.find(pt);
    if (found == type2Templates.end() || found->second.empty()) {
        mw::Log::Error("PeopleProxy no template for people type {}", mw::EnumName(pt));
        return {};
    }
    return PickOne(found->second);
}

PeopleProxy::PeopleTemplate PeopleProxy::GetPeopleTemplateByMinionType(MinionType minionType) const {
    switch (minionType) {
        case MinionType::BUILDER: return GetPeopleTemplateByType(PeopleType::MINION_BUILDER);
        case MinionType::GARDENER: return GetPeopleTemplateByType(PeopleType::MINION_GARDENER);
        // Other minion types give an empty template without a log entry, unlike a known type that
        // has no template registered.
        default: return {};
    }
}

PeopleProxy::PeopleTemplate PeopleProxy::GetPeopleTemplateByProfession(BuildingOperation bo) const {
    // Gathers matches across all people types before drawing, so each matching template has the
    // same chance whatever type it is filed under. Figures that are gone or have no Profession
    // component are passed over.
    std::vector<PeopleTemplate> working;
    for (const auto& [type, templates] : type2Templates) {
        for (const auto& person : templates) {
            const auto* figure = person.TryGet();
            const auto* profession = figure ? figure->GetComponent<Profession>() : nullptr;
            if (profession && profession->AssignedProfession == bo) working.push_back(person);
        }
    }
    if (working.empty()) {
        mw::Log::Error("PeopleProxy no template for profession {}", mw::EnumName(bo));
        return {};
    }
    return PickOne(working);
}

PeopleProxy::PeopleTemplate PeopleProxy::GetPeopleTemplateByPresClass(const std::string& pressClass) const {
    // The first exact match on the figure's name wins, and no match gives an empty template
    // without logging.
    for (const auto& [type, templates] : type2Templates)
        for (const auto& person : templates)
            if (const auto* figure = person.TryGet(); figure && figure->name() == pressClass) return person;
    return {};
}

std::shared_ptr<PeopleData> PeopleProxy::GetNewPeopleData(const std::string& presClass) {
    // Only makes the record; the person is not part of the city until it is handed to AddPerson.
    return std::make_shared<PeopleData>(presClass, std::nullopt);
}

std::optional<std::string> PeopleProxy::GetPeopleName(int uid) {
    // The cache is read before the list, so a name once given is still found after RemovePerson.
    // An unknown uid is not cached and can get a name once its person is added.
    if (const auto cached = returnedNames.find(uid); cached != returnedNames.end()) return cached->second;
    const auto person = GetPeopleData(uid);
    if (!person) return std::nullopt;
    const std::string prefix = std::string("People/") + (person->isMale ? "male_" : "female_");
    // A male person may get the key "People/male_7"; the translated text is stored, not the key.
    return returnedNames[uid] = PresentationUtil::Trans(Numbered(prefix, kNames));
}

std::optional<std::string> PeopleProxy::GetPeopleSaying(int uid) {
    // Comes before the minion checks, so a saying stored by ReceiveDonation is returned for
    // minions too.
    if (const auto cached = returnedSayings.find(uid); cached != returnedSayings.end()) return cached->second;
    const auto person = GetPeopleData(uid);
    if (!person) return std::nullopt;
    // The two minion types have one fixed text each. It is neither cached nor counted, so it does
    // not disturb the alternation in NewSaying.
    if (person->peopleType == PeopleType::MINION_BUILDER)
        return PresentationUtil::Trans("People/minion_builder_saying");
    if (person->peopleType == PeopleType::MINION_GARDENER)
        return PresentationUtil::Trans("People/minion_gardener_saying");
    std::string saying = NewSaying();
    // Raised after the draw, so NewSaying sees the old value: 0 for the first saying, which may
    // name something missing, and 1 for the second, which is random.
    ++peopleSayingCounter;
    return returnedSayings[uid] = std::move(saying);
}

std::string PeopleProxy::NewSaying() {
    // Every other new saying speaks of what the city lacks, when it lacks something.
    if (!missingBuildingOrStreetElementName || peopleSayingCounter % 2 != 0) return GetRandomSaying();
    const std::string prefix = "People/" + *missingBuildingOrStreetElementName + "_saying_";
    const std::string key = Numbered(prefix, kMissingSayings);
    // Not every name needs the full set of texts: a missing number falls back to text 0, and only
    // when that is absent too is the key logged and a random saying used.
    if (PresentationUtil::HasTrans(key)) return PresentationUtil::Trans(key);
    if (PresentationUtil::HasTrans(prefix + "0")) return PresentationUtil::Trans(prefix + "0");
    mw::Log::Error("no saying found for key {}", key);
    return GetRandomSaying();
}

std::string PeopleProxy::GetRandomSaying() {
    return PresentationUtil::Trans(Numbered("People/random_saying_", kRandomSayings));
}

std::optional<std::string> PeopleProxy::GetPeopleProfession(int uid) const {
    const auto person = GetPeopleData(uid);
    if (!person) return std::nullopt;
    return GetPeopleProfessionByType(person->peopleType);
}

std::optional<std::string> PeopleProxy::GetPeopleProfessionByType(PeopleType peopleType) {
    using enum PeopleType;
    static const std::map<PeopleType, std::string> kKeys{
        {CIVIL, "Quest/profession_civil"},
        {DOCTOR, "Quest/profession_doctor"},
        {WORKER, "Quest/profession_worker"},
        {POLICE, "Quest/profession_police"},
        {NURSE, "Quest/profession_nurse"},
        {FARMER, "Quest/profession_farmer"},
        {BUTCHER, "Quest/profession_butcher"},
        {NUN, "Quest/profession_nun"},
        {BANDIT, "Quest/profession_bandit"},
        {MARATHONRUNNER, "Quest/profession_marathon"},
        {MINION_BUILDER, "Quest/profession_minion_builder"},
        {MINION_GARDENER, "Quest/profession_minion_gardener"},
        {SANTA, "People/santa"},
    };
    const auto found = kKeys.find(peopleType);
    // A type without an entry, such as UNDEFINED, has no profession text and gives nullopt.
    if (found == kKeys.end()) return std::nullopt;
    return PresentationUtil::Trans(found->second);
}

std::optional<DonationValue> PeopleProxy::GetReceivedDonation(int peopleUid) const {
    for (const auto& dv : donationReceived)
        if (dv.peopleUid == peopleUid) return dv;
    return std::nullopt;
}

bool PeopleProxy::ReceiveDonation(const DonationValue& dv) {
    // One donation per person until Reset clears the list; a second is refused with no change and
    // no event.
    if (GetReceivedDonation(dv.peopleUid)) return false;
    donationReceived.push_back(dv);
    const bool big = dv.type == DonationType::BIG;
    // Overwrites any saying cached earlier, so from now on the person speaks of the money. This
    // happens before the event, so a listener that asks for the saying gets the new one.
    returnedSayings[dv.peopleUid] =
        PresentationUtil::Trans(big ? Numbered("People/found_big_cash_saying_", kBigCashSayings)
                                    : Numbered("People/found_cash_saying_", kCashSayings));
    TriggerEvent(EVENT_DONATION_RECEIVED, dv);
    return true;
}

void PeopleProxy::SetHatData(std::vector<HatPresentationData> hats, const std::optional<HatPresentationData>&) {
    // Replaces the whole list, so repeated calls do not pile up hats.
    hatList = std::move(hats);
    mw::Log::Debug("PeopleProxy SetHatData total hats {}", hatList.size());
}

std::optional<HatPresentationData> PeopleProxy::GetRandHatPres() const { return RandomUtils::GetRandElement(hatList); }

std::optional<HatPresentationData> PeopleProxy::GetHatDataByName(const std::string& name) const {
    for (const auto& hat : hatList)
        if (hat.name == name) return hat;
    return std::nullopt;
}

void PeopleProxy::SpawnHat(int peopleUid, const std::string& hatName) {
    const auto person = GetPeopleData(peopleUid);
    if (!person) return;
    // Set before the event, which carries just the uid, so listeners can read the hat from the
    // person. A name not in the list leaves hatData empty.
    person->hatData = GetHatDataByName(hatName);
    TriggerEvent(EVENT_SPAWN_HAT, peopleUid);
}

void PeopleProxy::RemoveHat(int peopleUid) {
    const auto person = GetPeopleData(peopleUid);
    if (!person) return;
    // Cleared first for the same reason: a listener that looks the person up finds no hat any
    // more. An unknown uid raises no event.
    person->hatData.reset();
    TriggerEvent(EVENT_REMOVE_HAT, peopleUid);
}

}  // namespace Vornhollow
