#pragma once

// What a toast is about: a currency or a utility that the player is short of. For a utility, `data` is its
// ResourceType; 0 otherwise.
namespace Vornhollow {

struct PopupToastData {
    static constexpr int TYPE_SC = 1;
    static constexpr int TYPE_HC = 2;
    static constexpr int TYPE_RES = 3;

    int type = 0;
    int data = 0;
};

}  // namespace Vornhollow
