#pragma once

#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "Vornhollow/Scripts/view/Popup.h"
#include "engine/core/Ref.h"

namespace mw {
class Label;
class UiImage;
}  // namespace mw

// The city's population, its mood, growth and the needs of its inhabitants. The game keeps no population, so
// nothing opens this popup and showing it changes nothing.
namespace Vornhollow {

class CommonProgressBar;
class NeedsEntry;

class PopulationPopup : public Popup<PopulationPopup> {
public:
    mw::Ref<mw::UiImage> satisfactionImage;
    std::vector<mw::Ref<NeedsEntry>> needsEntry;
    mw::Ref<mw::Label> moodText;
    mw::Ref<mw::Label> populationTitle;
    mw::Ref<mw::Label> growthTitle;
    mw::Ref<mw::Label> growthValue;
    mw::Ref<CommonProgressBar> progressBar;

    std::string_view TypeName() const override { return "PopulationPopup"; }
    void Show() override {}
    void SecUpdate() {}

    BOOST_DESCRIBE_CLASS(PopulationPopup, (DefaultPopup),
                         (satisfactionImage, needsEntry, moodText, populationTitle, growthTitle, growthValue,
                          progressBar),
                         (), ())
};

}  // namespace Vornhollow
