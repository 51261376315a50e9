#include <vector>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneTestSupport.h"

namespace mw {
namespace {

// What a component reads of the wall clock in the pause and resume notices.
class ClockReader : public Component {
public:
    std::vector<double> seen;

protected:
    void OnApplicationPause(bool) override { seen.push_back(Time::UnixNow()); }
};

using EngineTest = SceneTest;

TEST_F(EngineTest, PauseAndResumeNoticesReadTheWallClockTheHostGives) {
    auto& reader = GameObject::Create("Reader").AddComponent<ClockReader>();
    Engine::Frame(1.0 / 30, 1000, 0, 0);
    Engine::SetPaused(true, 1001);
    Engine::SetPaused(false, 4601);  // an hour away, with no frame in between
    Engine::SetPaused(true);         // without a clock the last one stands
    EXPECT_EQ(reader.seen, (std::vector<double>{1001, 4601, 4601}));
}

}  // namespace
}  // namespace mw
