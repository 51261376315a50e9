#pragma once

namespace Vornhollow {

/// Opens the rotation control for a street element: the camera goes to it and the bottom bar makes way.
class RequestRotateObjectCmd {
public:
    void Run(int elementUid);
};

}  // namespace Vornhollow
