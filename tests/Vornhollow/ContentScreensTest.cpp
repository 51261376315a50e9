#include <gtest/gtest.h>

#include "Vornhollow/GameReset.h"
#include "engine/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/files/SceneExpander.h"
#include "engine/scene/files/SceneFileError.h"
#include "engine/scene/files/SceneLibrary.h"
#include "engine/scene/files/SceneScope.h"
#include "engine/services/Services.h"

// Every screen the game ships, built with every component the program registers, and woken for a few frames.
namespace mw {
namespace {

class ContentScreensTest : public testing::Test {
protected:
    void SetUp() override {
        Vornhollow::test::ResetGame();
        // Screens load others by name, as the preloader loads the main scene.
        static const bool sourced = (SceneManager::AddSource(std::make_shared<SceneFiles>()), true);
        (void)sourced;
        Resources::SetRoot(MARROWICK_TEST_CONTENT);
        SceneFiles::ClearCache();
        Failure::ResetCount();
    }
    void TearDown() override { Vornhollow::test::ResetGame(); }
};

// Built, then woken for a few frames: what the components check of their fields when they wake counts too.
TEST_F(ContentScreensTest, EveryScreenFileBuilds) {
    for (const std::string& file : Resources::List("screens", ".xml")) {
        if (file.starts_with(std::string(SceneLibrary::kThemeFolder) + "/")) continue;
        SceneManager::SetActive(SceneManager::CreateEmpty(file));
        try {
            SceneFiles::Build(file);
        } catch (const SceneFileError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0 / 30, 0, 0, 0);
    EXPECT_EQ(Failure::Count(), 0);
}

// Templates need the screen they are used in to be built (their actions name its operations), so unused ones are
// only made into nodes: that finds unknown elements, components, styles, parameters and constants.
TEST_F(ContentScreensTest, EveryTemplateOfTheThemeExpands) {
    try {
        const auto theme = SceneLibrary::Theme();
        for (const std::string& name : theme->TemplateNames()) {
            try {
                SceneExpander::Template(*theme, name);
            } catch (const SceneFileError& e) {
                ADD_FAILURE() << e.what();
            }
        }
    } catch (const SceneFileError& e) {
        ADD_FAILURE() << e.what();
    }
}

}  // namespace
}  // namespace mw
