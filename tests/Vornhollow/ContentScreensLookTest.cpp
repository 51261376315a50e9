#include <string>
#include <vector>

#include "Vornhollow/GameReset.h"
#include "Vornhollow/PopupLookFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/files/SceneLibrary.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/TextField.h"

// Every screen file the game ships, laid out on the shipped screens and in every language with all its parts shown
// at once: every text must fit its box, every key must have a text and everything a finger presses must be big
// enough for one. The code fills in some texts and hides some parts; the look tests of each screen see those.
namespace Vornhollow {
namespace {

class ContentScreensLookTest : public testing::TestWithParam<look::Look> {
protected:
    void SetUp() override {
        test::ResetGame();
        if (!stage_.Open(GetParam())) GTEST_SKIP() << stage_.Why();
    }
    void TearDown() override {
        stage_.Close();
        test::ResetGame();
    }

    /// Builds the file in a scene of its own, under a bare canvas when it brings none, lets its components start,
    /// and then shows every part of it.
    void Show(const std::string& file) {
        if (!HasCanvas(BuildAlone(file, false))) BuildAlone(file, true);
        stage_.Draw();
        for (const auto& top : mw::SceneManager::active().roots()) ShowAll(*top);
        for (int i = 0; i < 3; ++i) stage_.Draw();
    }
    static std::vector<mw::GameObject*> BuildAlone(const std::string& file, bool underCanvas) {
        mw::SceneManager::Clear();
        DefaultPopup::modalPopup = {};
        mw::SceneManager::SetActive(mw::SceneManager::CreateEmpty(file));
        if (!underCanvas) return mw::SceneFiles::Build(file);
        auto& canvas = mw::GameObject::Create("Screen");
        canvas.AddComponent<mw::RectTransform>();
        canvas.AddComponent<mw::Canvas>();
        return mw::SceneFiles::Build(file, &canvas);
    }
    static bool HasCanvas(const std::vector<mw::GameObject*>& roots) {
        for (const auto* root : roots)
            if (!root->GetComponentsInChildren<mw::Canvas>(true).empty()) return true;
        return false;
    }
    static void ShowAll(mw::GameObject& object) {
        object.SetActive(true);
        for (const auto& child : object.children()) ShowAll(*child);
    }

    /// Everything that takes a press below `root`.
    static std::vector<mw::GameObject*> Pressables(mw::GameObject& root) {
        std::vector<mw::GameObject*> pressables;
        for (auto* button : root.GetComponentsInChildren<mw::Button>()) pressables.push_back(&button->gameObject());
        for (auto* trigger : root.GetComponentsInChildren<mw::PressTrigger>())
            pressables.push_back(&trigger->gameObject());
        for (auto* field : root.GetComponentsInChildren<mw::TextField>()) pressables.push_back(&field->gameObject());
        return pressables;
    }

    look::Stage stage_;
};

// The four screens the game is made for, each in every language.
std::vector<look::Look> EveryLook() {
    std::vector<look::Look> looks;
    for (const char* language : {"en", "de", "es", "fr", "ru"})
        for (look::Look look : {look::Look{720, 1280, 0, 0, ""}, look::Look{1080, 2400, 120, 60, ""},
                                look::Look{1280, 720, 0, 0, ""}, look::Look{2560, 1440, 0, 0, ""}}) {
            look.language = language;
            looks.push_back(look);
        }
    return looks;
}

TEST_P(ContentScreensLookTest, EveryScreenFitsWithAllItsPartsShown) {
    const auto theme = std::string(mw::SceneLibrary::kThemeFolder) + "/";
    for (const std::string& file : mw::Resources::List("screens", ".xml")) {
        if (file.starts_with(theme)) continue;
        SCOPED_TRACE(file);
        Show(file);
        for (const auto& top : mw::SceneManager::active().roots()) {
            look::ExpectTextsWhole(*top);
            for (auto* pressable : Pressables(*top)) look::ExpectTappable(*pressable);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ContentScreensLookTest, testing::ValuesIn(EveryLook()), look::Name);

}  // namespace
}  // namespace Vornhollow
