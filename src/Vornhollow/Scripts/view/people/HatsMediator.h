#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/view/DefaultMediator.h"
#include "engine/core/Ref.h"

// Hands the hats people can wear to the people model: the eleven hats by name, each with the height above the head
// and the size it is drawn at, made from the hat templates the scene holds.
namespace Vornhollow {

class HatsMediator : public DefaultMediator {
public:
    std::vector<mw::Ref<mw::GameObject>> hatTemplates;

    std::string_view TypeName() const override { return "HatsMediator"; }

    void OnStartUpMediator(bool start) override;

    BOOST_DESCRIBE_CLASS(HatsMediator, (DefaultMediator), (hatTemplates), (), ())

protected:
    void Awake() override;
};

}  // namespace Vornhollow
