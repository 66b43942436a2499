// Frames composed from the cached layer of steady draws: the same pixels as
// drawing everything, far fewer pixels written, and opaque pictures found.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "TempFolder.h"
#include "engine/App.h"
#include "engine/Compositor.h"
#include "engine/Resources.h"

namespace lumora::engine {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// A picture with a colour gradient, opaque or with a see-through corner.
void writePicture(const fs::path& file, bool seeThroughCorner) {
    fs::create_directories(file.parent_path());
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            const Uint8 alpha = seeThroughCorner && x < 8 && y < 8 ? 90 : 255;
            SDL_FillRect(surface.get(), &pixel,
                         SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 4),
                                     static_cast<Uint8>(y * 5), 128, alpha));
        }
    }
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0);
}

std::vector<char> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Moves its node right by 3 units a frame, across the panels above and below.
class Mover : public Component {
  public:
    void update(float) override { node().position.x += 3.0f; }
};

// An opaque background, translucent panels under and over a moving block, a
// clipped list crossing its path and a tinted picture.
void buildScene(Scene& scene) {
    Resources& resources = scene.app().resources();
    Node& background = scene.root().createChild("imgBackground");
    background.size = {540.0f, 960.0f};
    background.setSprite(resources.sprite("Images/Test/Opaque"));

    Node& under = scene.root().createChild("imgUnder");
    under.size = {300.0f, 200.0f};
    under.setSprite(resources.sprite("Images/Test/Corner"));
    under.color = {1.0f, 1.0f, 1.0f, 0.7f};

    Node& mover = scene.root().createChild("imgMover");
    mover.size = {90.0f, 90.0f};
    mover.position = {-250.0f, 20.0f};
    mover.setSprite(resources.sprite("Images/Test/Corner"));
    mover.addComponent<Mover>();

    Node& over = scene.root().createChild("imgOver");
    over.size = {120.0f, 300.0f};
    over.position = {40.0f, 0.0f};
    over.setSprite({});
    over.color = {0.2f, 0.9f, 0.3f, 0.5f};

    Node& list = scene.root().createChild("list");
    list.size = {200.0f, 60.0f};
    list.position = {0.0f, 60.0f};
    list.clipChildren = true;
    Node& item = list.createChild("imgItem");
    item.size = {400.0f, 120.0f};
    item.setSprite(resources.sprite("Images/Test/Opaque"));
    item.color = {0.8f, 0.5f, 1.0f, 1.0f};

    Node& badge = scene.root().createChild("imgBadge");
    badge.size = {80.0f, 80.0f};
    badge.position = {150.0f, -300.0f};
    badge.setSprite(resources.sprite("Images/Test/Corner"));
}

class LayeredDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writePicture(folder.path() / "assets" / "Images" / "Test" / "Opaque.png", false);
        writePicture(folder.path() / "assets" / "Images" / "Test" / "Corner.png", true);
    }

    std::unique_ptr<App> startApp() {
        AppConfig config;
        config.headless = true;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        config.dataDir = folder.path() / "data";
        config.assetDir = folder.path() / "assets";
        auto app = std::make_unique<App>(config);
        app->registerScene("Test", buildScene);
        app->setFirstScene("Test");
        EXPECT_TRUE(app->start());
        return app;
    }

    testing::TempFolder folder;
};

TEST_F(LayeredDrawingTest, AFrameFromTheLayerIsTheFullDrawToThePixel) {
    const auto layered = startApp();
    const int frames = static_cast<int>(Compositor::STABLE_FRAMES) + 40;
    for (int i = 0; i < frames; ++i) {
        layered->frame();
    }
    ASSERT_FALSE(layered->drawStats().layerRebuilt) << "the layer should be settled by now";
    const Vec2 reached = layered->find("imgMover")->position;
    ASSERT_TRUE(layered->captureScreen(folder.path() / "layered.png"));

    // A fresh application has no steady draws yet, so it draws everything.
    const auto whole = startApp();
    whole->frame();
    whole->find("imgMover")->position = reached;
    ASSERT_TRUE(whole->captureScreen(folder.path() / "whole.png"));

    const auto picture = readBytes(folder.path() / "layered.png");
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture, readBytes(folder.path() / "whole.png"));
}

TEST_F(LayeredDrawingTest, SteadyDrawsAreCopiedInsteadOfDrawnAgain) {
    const auto app = startApp();
    app->frame();
    const double screen = static_cast<double>(kWidth) * kHeight;
    const double firstFrame = static_cast<double>(app->drawStats().pixels) / screen;
    for (int i = 0; i < static_cast<int>(Compositor::STABLE_FRAMES) + 10; ++i) {
        app->frame();
    }
    ASSERT_TRUE(app->frameDrawn());
    const double settled = static_cast<double>(app->drawStats().pixels) / screen;
    // First the whole scene over the clear; then one copy of the layer plus
    // the mover and the two panels it overlaps.
    EXPECT_GT(firstFrame, 2.0);
    EXPECT_LT(settled, 1.5);
    EXPECT_LT(app->drawStats().commands, 6);
}

TEST(OpaquePictures, AreFoundWhenTheyAreLoaded) {
    testing::TempFolder folder;
    writePicture(folder.path() / "Images" / "Opaque.png", false);
    writePicture(folder.path() / "Images" / "Corner.png", true);
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    Resources resources(folder.path(), renderer.get());
    EXPECT_TRUE(resources.sprite("Images/Opaque").texture->opaque);
    EXPECT_FALSE(resources.sprite("Images/Corner").texture->opaque);
}

}  // namespace
}  // namespace lumora::engine
