/*
 * Checks that the banners shown and the adHidden flag follow the window's shape. Each test starts
 * one title and sends it through the same shapes; reshape passes on the new size and lets frames
 * run before anything is read. One test repeats this with a menu and a dialog opened, the other
 * with the banners' removal already in the database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BannerCheck.h"
#include "TitleSceneFixture.h"
#include "engine/Button.h"
#include "engine/Letterbox.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "global/GlobalData.h"

namespace lumora::game::testing {
namespace {

// A window reshaped while the title runs: a wide window boxes the game to
// 3:4, whose layout keeps no room for banners; a phone's shape keeps it.
struct Reshape {
    int width;
    int height;
    bool banners;
};

// Shapes without and with banners alternate, so each step after the first has to flip them; so
// does going from the last, 549x976, back to the first, 1200x700.
constexpr Reshape kReshapes[] = {
    {1200, 700, false}, {540, 960, true},    {800, 600, false},
    {1080, 2400, true}, {1920, 1060, false}, {549, 976, true},
};

class TitleBanners : public TitleSceneFixture {
  protected:
    // As the window's owner tells every scene: the game's box in the window.
    void reshape(const Reshape& r) {
        const engine::PixelRect box = engine::Letterbox(r.width, r.height).game();
        const engine::Screen screen(box.w, box.h);
        app().persistent().notifyScreenResized(screen);
        app().currentScene()->notifyScreenResized(screen);
        frames(30);
    }
};

TEST_F(TitleBanners, FollowTheShapeAtEveryResizeWithNothingOrAMenuOrADialogOpen) {
    startTitle();
    frames(30);
    // Calls onClick directly, with no pointer input, so a panel lying over the button cannot block
    // it.
    const auto open = [this](const char* button) {
        return [this, button] {
            node(button).getComponent<engine::Button>()->onClick();
            frames(30);
        };
    };
    struct Opened {
        const char* what;
        std::function<void()> open;
        const char* shows;
    };
    // The test closes nothing between cases: each goes on from what the one before left open, in
    // its last shape.
    for (const Opened& opened : {Opened{"nothing", [] {}, "btnGameStart"},
                                 Opened{"the shop", open("btnMenuShop"), "pnlMenu"},
                                 Opened{"a dialog", open("btnHighModePoint"), "objDialog"}}) {
        SCOPED_TRACE(opened.what);
        opened.open();
        ASSERT_TRUE(shown(opened.shows));
        for (const Reshape& r : kReshapes) {
            SCOPED_TRACE(std::to_string(r.width) + "x" + std::to_string(r.height));
            reshape(r);
            EXPECT_EQ(test::bannersShown(app()).size(), r.banners ? 2u : 0u);
            EXPECT_EQ(services().global.adHidden, !r.banners);
            EXPECT_EQ(test::controlsUnderBanners(app(), app().currentScene()->root()),
                      std::vector<std::string>{});
        }
    }
}

TEST_F(TitleBanners, StayAwayOnceTheirRemovalIsBoughtWhateverTheShape) {
    // Has to be written before startTitle, whose hook opens the services. Even 540x960, which
    // shows two banners in the other test, then shows none.
    db.exec("UPDATE M_System SET AdHiddenFlg = 1;");
    startTitle();
    for (const Reshape& r : kReshapes) {
        reshape(r);
        EXPECT_TRUE(test::bannersShown(app()).empty());
        EXPECT_TRUE(services().global.adHidden);
    }
}

}  // namespace
}  // namespace lumora::game::testing
