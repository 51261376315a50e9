// Reads any bytes as the saved record of one model (the first byte picks which), as a damaged or hand-edited save
// file would be read. Whatever is read must write out as a text that reads back whole and unchanged.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "Vornhollow/Scripts/model/vo/BuildingDataContainer.h"
#include "Vornhollow/Scripts/model/vo/CHFData.h"
#include "Vornhollow/Scripts/model/vo/CashBoosterDataContainer.h"
#include "Vornhollow/Scripts/model/vo/DistrictDataContainer.h"
#include "Vornhollow/Scripts/model/vo/LogData.h"
#include "Vornhollow/Scripts/model/vo/PlayerData.h"
#include "Vornhollow/Scripts/model/vo/QuestDataContainer.h"
#include "Vornhollow/Scripts/model/vo/ResourceDataContainer.h"
#include "Vornhollow/Scripts/model/vo/StatueData.h"
#include "Vornhollow/Scripts/model/vo/StreetElementDataContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Records.h"

namespace {

using namespace Vornhollow;

template <class T>
void ReadAndWriteBack(std::string_view text) {
    T record;
    if (!mw::FromJson(text, record, "fuzz")) return;
    const std::string written = mw::ToJson(record);
    T again;
    const mw::RecordRead reread = mw::FromJson(written, again, "fuzz");
    if (!reread || reread.problems != 0 || mw::ToJson(again) != written) std::abort();
}

using Reader = void (*)(std::string_view);
constexpr Reader kReaders[] = {
    &ReadAndWriteBack<PlayerData>,
    &ReadAndWriteBack<BuildingDataContainer>,
    &ReadAndWriteBack<DistrictDataContainer>,
    &ReadAndWriteBack<StreetElementDataContainer>,
    &ReadAndWriteBack<QuestDataContainer>,
    &ReadAndWriteBack<CHFDataContainer>,
    &ReadAndWriteBack<CashBoosterDataContainer>,
    &ReadAndWriteBack<ResourceDataContainer>,
    &ReadAndWriteBack<StatueData>,
    &ReadAndWriteBack<LogData>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = mw::fuzz::Take(data, size);
    if (!input) return 0;
    kReaders[input->pick % std::size(kReaders)](input->text);
    return 0;
}
