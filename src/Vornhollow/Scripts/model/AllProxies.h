#pragma once

#include <array>
#include <string>
#include <vector>

// The models in the fixed order in which every save of all models walks them, and the save files on the device.
namespace Vornhollow {

class DefaultProxy;

class AllProxies {
public:
    static constexpr std::size_t COUNT = 23;
    static constexpr std::size_t MAX_SAVE_FILE_NAMES = 1000;

    /// Every model, created on first use. A model that this build does not have yet keeps its place as null.
    static const std::array<DefaultProxy*, COUNT>& List();
    /// The stored files whose name holds "Proxy", in the order the back end lists them, at most 1000.
    static std::vector<std::string> SaveFileNames();
    static void RemoveAllProxyFiles();
};

}  // namespace Vornhollow
