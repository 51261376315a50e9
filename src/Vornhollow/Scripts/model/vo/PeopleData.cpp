/*
 * Fills a person's record from its template name and reads the figure's place through a reference
 * that may have gone empty.
 */
#include "Vornhollow/Scripts/model/vo/PeopleData.h"

#include <utility>

#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/utils/RandomUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vornhollow {

// The parameter is moved away first, so isMale and peopleType read the member instead; this relies
// on presentationClass being declared before both.
PeopleData::PeopleData(std::string presClass, std::optional<HatPresentationData> hat)
    : presentationClass(std::move(presClass)),
      isMale(presentationClass.find("M_") != std::string::npos),
      peopleType(PeopleTypeUtil::GetPeopleTypeByPresClass(presentationClass)),
      hatData(std::move(hat)) {}

// -1 marks a uid not drawn yet; the first call stores its draw, and later calls return the same
// number.
int PeopleData::peopleUid() {
    if (_peopleUid == -1) _peopleUid = RandomUtils::RandIntPositive();
    return _peopleUid;
}

mw::Vec3 PeopleData::pos() const {
    const auto* figure = presTransform.TryGet();
    return figure ? figure->transform().position() : mw::Vec3(0);
}

}  // namespace Vornhollow
