// Restores any text as a transfer bundle into an empty save store. The first byte chooses whether the rest is the
// Base64 text itself, or the bundle's lines, which are then packed as a real bundle is, so that the line reader
// behind the unpacking is reached as often as the unpacking.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "Vornhollow/Scripts/utils/GameSaveUtils.h"
#include "Vornhollow/Scripts/utils/MobileDataHandler.h"
#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/Zlib.h"
#include "engine/services/MemoryFileStore.h"
#include "engine/services/Services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = mw::fuzz::Take(data, size);
    if (!input) return 0;
    using Vornhollow::GameSaveUtils;
    mw::Services::Get().files.Set(std::make_unique<mw::MemoryFileStore>());
    GameSaveUtils::SetDataHandler(std::make_unique<Vornhollow::MobileDataHandler>());

    const std::string_view rest = input->text;
    const std::string bundle =
        input->pick % 2 == 0 ? std::string(rest) : mw::Base64::Encode(mw::Zlib::Deflate(mw::AsBytes(rest)));
    const bool checked = GameSaveUtils::CheckBase64(bundle);
    if (!mw::Services::Get().files->List().empty()) std::abort();  // a check writes nothing
    if (GameSaveUtils::UnmergeBase64(bundle) != checked) std::abort();
    for (const std::string& name : mw::Services::Get().files->List()) {
        const auto content = mw::Services::Get().files->ReadText(name);
        if (!GameSaveUtils::IsBundleName(name) || !content || content->empty()) std::abort();
    }
    GameSaveUtils::SetDataHandler(nullptr);
    return 0;
}
