#pragma once

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/QuestElementType.h"

namespace Vornhollow {

/// One thing to do within a quest job: act on a subject, on one element of it or (uid -1) on any. A task may add or
/// take away a collected item when it completes; 0 there means none.
struct QuestTask {
    QuestElementType questTaskSubject = QuestElementType::ANY;
    int questTaskElementUid = -1;
    bool completed = false;
    int addCollectableAfterCompletion = 0;
    int removeCollectableAfterCompletion = 0;
};
BOOST_DESCRIBE_STRUCT(QuestTask, (),
                      (questTaskSubject, questTaskElementUid, completed, addCollectableAfterCompletion,
                       removeCollectableAfterCompletion))

}  // namespace Vornhollow
