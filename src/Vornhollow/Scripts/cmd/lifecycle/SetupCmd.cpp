#include "Vornhollow/Scripts/cmd/lifecycle/SetupCmd.h"

#include "Vornhollow/Scripts/model/ScreenProxy.h"
#include "Vornhollow/Scripts/view/AndroidBackButton.h"
#include "Vornhollow/Scripts/view/Initializer.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TouchCamera.h"

namespace Vornhollow {

void SetupCmd::Run1(Initializer& root) {
    // TODO(ApiLoader): ApiLoader::Setup(root)
    // TODO(LogProxy): LogProxy.root = root; LogProxy::instance().ReadData()
    // TODO(KestruneProxy): KestruneProxy::instance().Setup(root, LogProxy.GetLogUserId())
    // TODO(CodeProxy): CodeProxy.SetUserId(LogProxy.GetLogUserId())
    // TODO(ThirdPartyLogs): ThirdPartyLogs::OnSetupStart(root)
    if (!root.GetComponent<AndroidBackButton>()) root.gameObject().AddComponent<AndroidBackButton>();
}

void SetupCmd::Run2(Initializer& root) {
    // TODO(LogProxy): LogProxy.BootTimeLogBegin("SetupCmd Run2")
    // TODO(PresentationUtil): PresentationUtil::UpdateTimeLoca()
    auto& screen = ScreenProxy::instance();
    screen.initializer = mw::Ref<mw::Component>(&root);
    auto* camera = mw::Camera::main();
    screen.mainCamera = mw::Ref<mw::Camera>(camera);
    screen.mtc = mw::Ref<mw::TouchCamera>(camera ? camera->GetComponent<mw::TouchCamera>() : nullptr);
    // TODO(LogProxy): LogProxy.BootTimeLogEnd("SetupCmd Run2")
    // TODO(ServerSetupBeginCmd): ServerSetupBeginCmd().Run()
    // TODO(LoadCityCmd): LoadCityCmd().Run(-1)
    // TODO(SetABTestCmd): SetABTestCmd().Run()
    // TODO(CheckForTransferredGameCmd): CheckForTransferredGameCmd().Run()
    // TODO(ThirdPartyLogs): ThirdPartyLogs::OnLogDaysPlayed(LogProxy.LogDaysPlayed())
    // TODO(SelvaneSetupProxyCmd): SelvaneSetupProxyCmd().Run(root)
}

}  // namespace Vornhollow
