#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vornhollow/Scripts/model/DefaultProxy.h"
#include "Vornhollow/Scripts/model/vo/HeliData.h"
#include "engine/core/Math.h"

namespace mw {
class BezierSplineComponent;
}

namespace Vornhollow {

class HeliClass;

/// The aircraft of the loaded city: one for every helipad on a built, running building, each on the flight spline
/// nearest to its pad, landing at the end of the flight and taking off again. Nothing of it is saved.
class HeliProxy : public DefaultProxy {
public:
    static HeliProxy& instance();
    void Renew() override { *this = HeliProxy(); }

    static constexpr int TICKS_PARKING_TIME = 20;

    /// Carries the ridden mw::Ref<HeliClass>.
    static inline const std::string EVENT_ENTER_INSIDE_HELI = "EVENT_ENTER_INSIDE_HELI";
    static inline const std::string EVENT_LEAVE_INSIDE_HELI = "EVENT_LEAVE_INSIDE_HELI";
    /// These carry the std::shared_ptr<HeliData>.
    static inline const std::string EVENT_PAUSE_HELI = "EVENT_PAUSE_HELI";
    static inline const std::string EVENT_RESUME_HELI = "EVENT_RESUME_HELI";
    static inline const std::string EVENT_SPAWN_HELI = "EVENT_SPAWN_HELI";
    static inline const std::string EVENT_AUTO_LEAVE_HELI = "EVENT_AUTO_LEAVE_HELI";

    mw::Ref<HeliClass> currentInsideHeli;
    bool isPausedCurrentInsideHeli = false;
    std::vector<std::shared_ptr<HeliData>> heliDataList;
    std::optional<std::vector<mw::Ref<mw::BezierSplineComponent>>> splines;
    float moveSpeed = 0.3f;
    int totalHelisToSpawn = 0;

    void ReadData(int cityIndex);
    void SaveDataImmediately() override;
    void Reset();

    bool AddHeli(mw::Vec3 closeTo);
    /// AddHeli at every helipad of a built, running building; gives how many aircraft it added.
    int AddHelisAtHelipads();
    void SetTotalHelis(int totalHelis) { totalHelisToSpawn = totalHelis; }
    void OnTick();
    void UpdateHeliPosition(HeliData& heli, float speed, int cityIndex);

    std::shared_ptr<HeliData> GetDataByHeli(const HeliClass* hc) const;
    std::shared_ptr<HeliData> GetCurrentHeliData() const;

    bool IsInHeli() const;
    bool IsInHeli(const HeliClass* hc) const;
    bool IsPaused() const;
    bool EnterInsideHeli(const mw::Ref<HeliClass>& hc);
    bool LeaveInsideHeli();
    void PauseHeli(const mw::Ref<HeliClass>& hc);
    void ResumeHeli(const mw::Ref<HeliClass>& hc);

private:
    HeliProxy() = default;
};

}  // namespace Vornhollow
