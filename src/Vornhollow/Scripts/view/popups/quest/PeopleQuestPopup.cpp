/*
 * Shows the person tapped for a quest job and, when the button is pressed, removes that person and
 * reports the job as done. Show keeps the job type and subject for OnButton and listens for people
 * being removed. Pressing the button therefore closes the popup by way of the removal event:
 * RemovePerson leads to OnRemovePeople, which calls Hide. Closing it any other way lets the person
 * walk on.
 */
#include "Vornhollow/Scripts/view/popups/quest/PeopleQuestPopup.h"

#include <map>

#include "Vornhollow/Scripts/model/PeopleProxy.h"
#include "Vornhollow/Scripts/model/QuestProxy.h"
#include "Vornhollow/Scripts/model/vo/PeopleTypeUtil.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/common/PopupPortrait.h"
#include "Vornhollow/Scripts/view/common/WidgetParts.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"

namespace Vornhollow {

MW_REGISTER_COMPONENT(PeopleQuestPopup);

namespace {

// Maps a job's subject to the translation key of its button. The map is built on the first call
// and returned by reference, so the iterators from find and end in Show belong to the same map and
// may be compared.
const std::map<QuestElementType, const char*>& JobButtonKeys() {
    static const std::map<QuestElementType, const char*> keys{
        {QuestElementType::ROOFTOP_REPAIR, "Quest/job_repair_rooftop"},
        {QuestElementType::DOCTORSTUFF, "Quest/job_doctor_stuff"},
        {QuestElementType::POLICESTUFF, "Quest/job_police_stuff"},
        {QuestElementType::BANDITSTUFF, "Quest/job_bandit_stuff"},
    };
    return keys;
}

}  // namespace

void PeopleQuestPopup::OnStarted() { portrait.Attach(pplCamera); }

void PeopleQuestPopup::Show(int uid, mw::GameObject& person, QuestJobType jobType, QuestElementType jobSubject) {
    DefaultPopup::Show();
    mw::Log::Debug("PeopleQuestPopup Show {}", uid);
    jtype = jobType;
    subject = jobSubject;
    portrait.Show(pplCamera, camImg, person);
    currentPeopleUid = uid;
    peopleTrans = &person;
    widget::Show(nameText, PresentationUtil::Trans("Alert/alert_title_info"));
    // Registered ahead of the early returns below, so the popup also closes for a removed marathon
    // runner or a subject without a button text.
    PeopleProxy::instance().StartListening(PeopleProxy::EVENT_REMOVE_PEOPLE, {this, &PeopleQuestPopup::OnRemovePeople});
    widget::Show(button, true);

    // A runner offers no job here: the button is hidden again and the profession comes from a
    // fixed type, not from the figure's name.
    if (subject == QuestElementType::MARATHON_RUNNER) {
        widget::Show(button, false);
        widget::Show(professionText, PeopleProxy::GetPeopleProfessionByType(PeopleType::MARATHONRUNNER).value_or(""));
        return;
    }
    const auto key = JobButtonKeys().find(subject);
    if (key == JobButtonKeys().end()) return;
    widget::Show(buttonText, PresentationUtil::Trans(key->second));
    // The person's type is worked out from the name of its scene object, so renaming those objects
    // changes the profession shown.
    const PeopleType type = PeopleTypeUtil::GetPeopleTypeByPresClass(person.name());
    widget::Show(professionText, PeopleProxy::GetPeopleProfessionByType(type).value_or(""));
}

void PeopleQuestPopup::OnButton() {
    // The removal event closes the popup.
    PeopleProxy::instance().RemovePerson(currentPeopleUid);
    // The popup may already be hidden by now. Hide resets the uid and the figure but leaves jtype
    // and subject alone, so they still describe the job.
    QuestProxy::instance().CompleteTask(jtype, subject, -1);
}

void PeopleQuestPopup::OnRemovePeople(const EventData& ed) {
    if (!PeopleProxy::RemovesPerson(ed, currentPeopleUid)) return;
    // Reset first so that Hide does not try to resume the person who is going away.
    currentPeopleUid = -1;
    Hide();
}

void PeopleQuestPopup::Hide() {
    DefaultPopup::Hide();
    PeopleProxy::instance().StopListening(PeopleProxy::EVENT_REMOVE_PEOPLE, {this, &PeopleQuestPopup::OnRemovePeople});
    portrait.Hide();
    if (currentPeopleUid > 0) {
        PeopleProxy::instance().ResumePeople(currentPeopleUid);
        currentPeopleUid = -1;
    }
    peopleTrans = nullptr;
}

}  // namespace Vornhollow
