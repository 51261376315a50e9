#include "Vornhollow/Scripts/model/cmd/city/ChangeCityCmd.h"

#include "Vornhollow/Scripts/model/PlayerProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/LoadCityCmd.h"
#include "Vornhollow/Scripts/utils/TSequence.h"

namespace Vornhollow {

void ChangeCityCmd::Run(int cityIndex) {
    ScreenProxy::instance().FadeInOut();
    TSequence::Sequence()
        ->SetName("ChangeCityCmd")
        .SetDelay(ScreenProxy::ANI_SEC)
        .AppendCallback([cityIndex] { PlayerProxy::instance().PrepareCityLoad(cityIndex); })
        .AppendCallback([cityIndex] { LoadCityCmd::Run(cityIndex); });
}

}  // namespace Vornhollow
