#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// The back key: it closes the modal popup through its cancel button, or else asks whether to leave the game once no
// popup is open; leaving sends the app to the background, it does not end it.
namespace Vornhollow {

class AndroidBackButton : public mw::Component {
public:
    std::string_view TypeName() const override { return "AndroidBackButton"; }

    void ShowAlert();
    void OnConfirm();

protected:
    void Update() override;
};

}  // namespace Vornhollow
