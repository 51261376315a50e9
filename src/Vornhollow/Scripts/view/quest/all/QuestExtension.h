#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/quest/DefaultQuest.h"

namespace Vornhollow {

class BuildingReferences;

/// Buy extensions of one kind (helipads, solar panels or antennas): one purchase for each extension the quest names,
/// on any building. It starts once every building it names is owned and finished and one of its extensions is still
/// missing.
class QuestExtension : public DefaultQuest {
public:
    QuestElementType questElementType = QuestElementType::EXTENSION_HELIPAD;
    std::vector<mw::Ref<mw::GameObject>> extentions;
    std::vector<mw::Ref<BuildingReferences>> buildings;

    std::string_view TypeName() const override { return "QuestExtension"; }

    bool CheckConditions() override;
    void OnEnableQuest(bool enable) override;
    void OnShowHint() override;
    /// The short name of the kind of extension asked for; empty for a kind that is not an extension.
    std::string GetRequiredExtensionShortName() const;

    BOOST_DESCRIBE_CLASS(QuestExtension, (DefaultQuest), (questElementType, extentions, buildings), (), ())
};

}  // namespace Vornhollow
