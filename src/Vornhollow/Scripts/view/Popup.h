#pragma once

#include "Vornhollow/Scripts/view/DefaultPopup.h"
#include "engine/core/Ref.h"

// What a concrete popup derives from: `class ShopPopup : public Popup<ShopPopup>`, or `Popup<Self, Base>` below a
// shared popup base. It gives the class its static `instance`, which the base sets once the popup's screen has
// started, before the popup's own OnStarted; it turns empty again when the screen goes.
namespace Vornhollow {

template <class Self, class Base = DefaultPopup>
class Popup : public Base {
public:
    static inline mw::Ref<Self> instance;

private:
    void KeepInstance() final { instance = mw::Ref<Self>(static_cast<Self*>(this)); }
};

}  // namespace Vornhollow
