// The dialog's button looks and picture when one dialog follows another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/App.h"
#include "ui/DialogView.h"
#include "ui/SpriteCache.h"

namespace lumora::game {
namespace {

namespace fs = std::filesystem;
using Button = MAlertAccess::BUTTON_TYPE_ENUM;
using Colour = MAlertAccess::COLOR_ENUM;

// The scene holds nothing but a Canvas, under which the view builds its nodes. Tests change the
// view and then look at those nodes by name.
class DialogViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() / ("lumora-dialog-" + std::to_string(::getpid()));
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = _folder;
        config.assetDir = LUMORA_TEST_ASSET_DIR;
        _app = std::make_unique<engine::App>(config);
        _app->registerScene("Host",
                            [](engine::Scene& scene) { scene.root().createChild("Canvas"); });
        _app->setFirstScene("Host");
        ASSERT_TRUE(_app->start());
        _sprites = std::make_unique<SpriteCache>(_app->resources());
        _view = std::make_unique<DialogView>(
            DialogView::build(*_app->find("Canvas"), _app->resources(), *_sprites));
    }
    void TearDown() override {
        // The view goes first, then the sprites it was built with, and the app that owns the nodes
        // and resources after both.
        _view.reset();
        _sprites.reset();
        _app.reset();
        fs::remove_all(_folder);
    }
    // The result of the search is dereferenced unchecked, so the name must be that of an existing
    // node.
    engine::Node& part(const char* name) { return *_app->find(name); }

    fs::path _folder;
    std::unique_ptr<engine::App> _app;
    std::unique_ptr<SpriteCache> _sprites;
    std::unique_ptr<DialogView> _view;
};

TEST_F(DialogViewTest, EachLookTintsOnlyItsOwnPictureAfterAnyEarlierLook) {
    // The first argument is the layout and the fourth the number of the button within it. The red
    // set here is what the next look has to clear.
    _view->setDialogButtonImage(1, Button::PLANE, Colour::RED, 1, *_sprites);
    const RgbaColor red = MAlertAccess::getColor(Colour::RED);
    EXPECT_EQ(part("btnDialogA1").color, (engine::Color{red.r, red.g, red.b, red.a}));

    _view->setDialogButtonImage(1, Button::SILVER_BORDER, Colour::BLUE, 1, *_sprites);
    const RgbaColor blue = MAlertAccess::getColor(Colour::BLUE);
    // The tint moves to the inner picture while the button itself goes back to white; otherwise
    // the red of the earlier look would colour the silver.
    EXPECT_EQ(part("btnDialogA1").color, engine::colors::white) << "silver is never tinted";
    EXPECT_EQ(part("imgDialogA1_Inner").color, (engine::Color{blue.r, blue.g, blue.b, blue.a}));
    EXPECT_EQ(part("btnDialogA1").image->sprite.texture, _sprites->sprtDialogButtonSilver.texture);

    // Type 0 changes nothing, not even the colour.
    _view->setDialogButtonImage(1, Button::NONE, Colour::GREEN, 1, *_sprites);
    // Still the white left by the silver look, so neither the green nor a reset has been applied.
    EXPECT_EQ(part("btnDialogA1").color, engine::colors::white);
    // Layout 2 addresses B1 and B2 by number; layout 1 is A1 whatever the number.
    _view->setDialogButtonImage(2, Button::BORDER, Colour::GREEN, 2, *_sprites);
    EXPECT_EQ(part("btnDialogB2").image->sprite.texture, _sprites->sprtDialogButtonBorder.texture);
    _view->setDialogButtonImage(1, Button::BORDER, Colour::GREEN, 2, *_sprites);
    EXPECT_EQ(part("btnDialogA1").image->sprite.texture, _sprites->sprtDialogButtonBorder.texture);
}

TEST_F(DialogViewTest, ResetHidesEveryPartAndEmptiesEveryText) {
    MAlertEntity row;
    // Layout 2 uses the pair of B buttons, so the row's A text lands on B1 and its B text on B2.
    row.ButtonLayout = 2;
    row.ButtonA_Type = 1;
    row.ButtonB_Type = 1;
    row.ButtonA_Text = "いいえ";
    row.ButtonB_Text = "はい";
    _view->showButtons(row, *_sprites);
    _view->showText("x1です", "テスト", "", "");
    EXPECT_TRUE(part("objDialogButtonB").activeSelf());
    EXPECT_EQ(part("txtBtnDialogB1").label->text, "いいえ");
    EXPECT_EQ(part("txtDialog").label->text, "テストです");

    _view->reset();
    // The dialog's root stays active and is hidden by its alpha of 0, so being active does not
    // mean that the dialog can be seen.
    EXPECT_TRUE(part("objDialog").activeSelf());
    EXPECT_EQ(part("objDialog").groupAlpha, 0.0f);
    for (const char* hidden :
         {"objDialogButtonA", "objDialogButtonB", "btnDialogClose", "imgDialog"}) {
        EXPECT_FALSE(part(hidden).activeSelf()) << hidden;
    }
    for (const char* empty : {"txtDialog", "txtBtnDialogA1", "txtBtnDialogB1", "txtBtnDialogB2"}) {
        EXPECT_EQ(part(empty).label->text, "") << empty;
    }
    row.ButtonLayout = 3;
    // The row still carries the texts of both buttons, but layout 3 shows only the close button.
    // The pair from the earlier dialog must not come back with it.
    _view->showButtons(row, *_sprites);
    EXPECT_TRUE(part("btnDialogClose").activeSelf());
    EXPECT_FALSE(part("objDialogButtonB").activeSelf());
}

// A frame size is a column of M_Alert; one edited by hand to the 32-bit
// limits is held to what a screen can show, and the dialog still draws.
TEST_F(DialogViewTest, AFrameSizeNearTheLimitsIsHeldToTheScreen) {
    // Each side is held between 0 and 2048 on its own: 480 x 300 passes unchanged, the huge sizes
    // become 2048 and negative ones 0. The smallest int is written as -2147483647 - 1 because
    // 2147483648 does not fit an int before the minus is applied.
    const struct {
        int width;
        int height;
        engine::Vec2 frame;
    } cases[] = {
        {480, 300, {480.0f, 300.0f}},
        {2147483647, 2147483600, {2048.0f, 2048.0f}},
        {-2147483647 - 1, -5, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        _view->setFrameSize(c.width, c.height);
        // Makes the dialog visible, so that the frame run below has it to draw at the size just
        // set.
        part("objDialog").groupAlpha = 1.0f;
        EXPECT_EQ(part("imgDialogFrame").size.x, c.frame.x);
        EXPECT_EQ(part("imgDialogFrame").size.y, c.frame.y);
        _app->frame();
    }
}

}  // namespace
}  // namespace lumora::game
