/*
 * Checks that a needs entry switches between its covered and its active state and picks the right
 * picture, thermometer and title. No screen file or real image is loaded: the fixture builds the
 * entry's parts by hand and replaces the sprite loader with one that remembers which path each
 * texture was asked for.
 */
#include <gtest/gtest.h>

#include "Vornhollow/Scripts/utils/PresentationUtil.h"
#include "Vornhollow/Scripts/view/popups/economy/NeedsEntry.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTexture.h"

namespace Vornhollow {
namespace {

class NeedsEntryTest : public testing::Test {
protected:
    NeedsEntryTest() {
        mw::Engine::Reset();
        PresentationUtil::spriteLoader = [this](const std::string& path) -> PresentationUtil::Sprite {
            auto texture = std::make_shared<mw::UiTexture>(mw::UiTexture::Wrap(0, 1, 1));
            // The texture's address is the key, so a picture set on an image can later be traced
            // back to the path it was requested by.
            paths[texture.get()] = path;
            return texture;
        };
        mw::GameObject& object = mw::GameObject::Create("Need");
        entry = &object.AddComponent<NeedsEntry>();
        cover = &mw::GameObject::Create("Cover", &object);
        entry->inactivatedImg = mw::Ref<mw::GameObject>(cover);
        entry->img = mw::Ref<mw::UiImage>(&mw::GameObject::Create("Img", &object).AddComponent<mw::UiImage>());
        entry->thermo = mw::Ref<mw::UiImage>(&mw::GameObject::Create("Thermo", &object).AddComponent<mw::UiImage>());
        entry->title = mw::Ref<mw::Label>(&mw::GameObject::Create("Title", &object).AddComponent<mw::Label>());
    }
    ~NeedsEntryTest() override {
        // The loader captures this fixture and would be left with a dangling pointer if it stayed
        // installed after the test.
        PresentationUtil::spriteLoader = {};
        mw::Engine::Reset();
    }
    std::string PathOf(const mw::Ref<mw::UiImage>& image) { return paths[image->texture.get()]; }

    std::map<const mw::UiTexture*, std::string> paths;
    NeedsEntry* entry = nullptr;
    mw::GameObject* cover = nullptr;
};

TEST_F(NeedsEntryTest, AnActiveNeedShowsItsPictureThermometerAndName) {
    // Hidden first, so that the next check proves SetupInactive turns the cover on and did not
    // merely find it so.
    cover->SetActive(false);
    entry->SetupInactive();
    EXPECT_TRUE(cover->activeSelf());

    entry->SetupActivated(NeedsType::WORK, 3);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(PathOf(entry->img), "UI/UI_Icon_Suitcase");
    // The level passed in ends the name of the thermometer picture: 3 gives Thermo3.
    EXPECT_EQ(PathOf(entry->thermo), "UI/UI_Icon_Thermo3");
    EXPECT_EQ(entry->title->text(), "WORK");
}

}  // namespace
}  // namespace Vornhollow
