/*
 * Run1 must come before Run2: it gives LogProxy its root and reads the stored log data, from which
 * Run2's server setup takes the log user id. Run2 then fills ScreenProxy with the root and camera
 * references before it starts the city load. The references are kept in shared proxies, so this
 * command holds no state of its own.
 */
#include "Vornhollow/Scripts/model/cmd/lifecycle/SetupCmd.h"

#include "Vornhollow/Scripts/model/LogProxy.h"
#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/model/cmd/city/LoadCityCmd.h"
#include "Vornhollow/Scripts/model/cmd/lifecycle/ServerSetupBeginCmd.h"
#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/utils/ThirdPartyLogs.h"
#include "Vornhollow/Scripts/view/AndroidBackButton.h"
#include "Vornhollow/Scripts/view/Initializer.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TouchCamera.h"

namespace Vornhollow {

void SetupCmd::Run1(Initializer& root) {
    // TODO(ApiLoader): ApiLoader::Setup(root)
    auto& log = LogProxy::instance();
    log.root = mw::Ref<mw::Component>(&root);
    log.ReadData();
    // TODO(KestruneProxy): KestruneProxy::instance().Setup(root, log.GetLogUserId())
    // TODO(CodeProxy): CodeProxy::SetUserId(log.GetLogUserId())
    ThirdPartyLogs::OnSetupStart(root);
    // The check keeps a root that already has the component from getting a second one, which would
    // handle the back key twice.
    if (!root.GetComponent<AndroidBackButton>()) root.gameObject().AddComponent<AndroidBackButton>();
}

void SetupCmd::Run2(Initializer& root) {
    auto& log = LogProxy::instance();
    log.BootTimeLogBegin("SetupCmd Run2");
    PresentationUtil::UpdateTimeLoca();
    auto& screen = ScreenProxy::instance();
    screen.initializer = mw::Ref<mw::Component>(&root);
    auto* camera = mw::Camera::main();
    screen.mainCamera = mw::Ref<mw::Camera>(camera);
    // Without a main camera this becomes an empty reference, and setup goes on.
    screen.mtc = mw::Ref<mw::TouchCamera>(camera ? camera->GetComponent<mw::TouchCamera>() : nullptr);
    // Ends before the next call because ServerSetupBeginCmd logs its own boot time.
    log.BootTimeLogEnd("SetupCmd Run2");
    ServerSetupBeginCmd().Run();
    // -1 is no city index; it stands for the current city.
    LoadCityCmd::Run(-1);
    // TODO(SetABTestCmd): SetABTestCmd().Run()
    // TODO(CheckForTransferredGameCmd): CheckForTransferredGameCmd().Run()
    ThirdPartyLogs::OnLogDaysPlayed(log.LogDaysPlayed());
    // TODO(SelvaneSetupProxyCmd): SelvaneSetupProxyCmd().Run(root)
}

}  // namespace Vornhollow
