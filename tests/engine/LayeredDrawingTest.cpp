// Frames composed from what the last frame left, redrawn only where draws
// changed, over a cached layer of steady draws: the same pixels as drawing
// everything, far fewer pixels written, and opaque pictures found.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "TempFolder.h"
#include "engine/App.h"
#include "engine/Compositor.h"
#include "engine/DrawCommand.h"
#include "engine/Node.h"
#include "engine/OpaqueRows.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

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

    // A scaled see-through picture over the mover's path: a redraw that cut
    // it would sample it differently.
    Node& glass = scene.root().createChild("imgGlass");
    glass.size = {110.0f, 130.0f};
    glass.position = {-120.0f, 30.0f};
    glass.setSprite(resources.sprite("Images/Test/Corner"));
    glass.color = {1.0f, 1.0f, 1.0f, 0.8f};
}

// A steady scene under a dialog that pops in over a dim as the game's do
// (fading in while it grows, then shrinking back), stays while its panel
// changes tint, sees a value under the dim change, and closes. `step`
// counts the frames since the dialog opened; every state follows from it,
// so a fresh application can be put in the state of any frame.
class DialogTimeline : public Component {
  public:
    static constexpr int kOpensAt = static_cast<int>(Compositor::STABLE_FRAMES) + 20;
    static constexpr int kTintsAt = 20;
    static constexpr int kValueChangesAt = 30;
    static constexpr int kClosesAt = 40;

    void update(float) override { apply(++step); }
    void apply(int frame) {
        Node& root = node();
        Node& dialog = *root.find("objDialog");
        const int since = frame - kOpensAt;
        dialog.setActive(since >= 0 && since < kClosesAt);
        const float pop = static_cast<float>(std::clamp(since, 0, 12));
        dialog.groupAlpha = std::min(1.0f, pop / 6.0f);
        const float grown = pop <= 6.0f ? pop / 6.0f : (12.0f - pop) / 6.0f;
        dialog.scale = {1.0f + 0.05f * grown, 1.0f + 0.05f * grown};
        const bool tinted = since >= kTintsAt && since < kTintsAt + 5;
        root.find("imgPanel")->color = {1.0f, tinted ? 0.1f * static_cast<float>(since % 5) : 1.0f,
                                        1.0f, 1.0f};
        root.find("imgValue")->color =
            since >= kValueChangesAt ? colors::white : Color{0.9f, 0.2f, 0.1f, 1.0f};
    }

    int step = 0;
};

void buildDialogScene(Scene& scene) {
    Resources& resources = scene.app().resources();
    Node& background = scene.root().createChild("imgBackground");
    background.size = {540.0f, 960.0f};
    background.setSprite(resources.sprite("Images/Test/Opaque"));
    Node& value = scene.root().createChild("imgValue");
    value.size = {120.0f, 40.0f};
    value.position = {0.0f, 300.0f};
    value.setSprite({});
    Node& dialog = scene.root().createChild("objDialog");
    dialog.size = {540.0f, 960.0f};
    Node& dim = dialog.createChild("imgDim");
    dim.size = {540.0f, 2400.0f};
    dim.setSprite({});
    dim.color = {0.0f, 0.0f, 0.0f, 0.55f};
    Node& panel = dialog.createChild("imgPanel");
    panel.size = {400.0f, 260.0f};
    panel.setSprite(resources.sprite("Images/Test/Corner"));
    scene.root().addComponent<DialogTimeline>().apply(0);
}

class LayeredDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writePicture(folder.path() / "assets" / "Images" / "Test" / "Opaque.png", false);
        writePicture(folder.path() / "assets" / "Images" / "Test" / "Corner.png", true);
    }

    // A landscape output boxes the game: the frame is then kept in a texture
    // of its own instead of in the output.
    std::unique_ptr<App> startApp(int width = kWidth, int height = kHeight,
                                  void (*build)(Scene&) = buildScene) {
        AppConfig config;
        config.headless = true;
        config.screenWidth = width;
        config.screenHeight = height;
        config.dataDir = folder.path() / "data";
        config.assetDir = folder.path() / "assets";
        auto app = std::make_unique<App>(config);
        app->registerScene("Test", build);
        app->setFirstScene("Test");
        EXPECT_TRUE(app->start());
        return app;
    }

    // Runs the application and, every few frames, compares its picture with
    // the one a fresh application draws whole with the mover at that place.
    void expectEveryFrameAsDrawnWhole(int width, int height) {
        const auto composed = startApp(width, height);
        bool layerUsed = false;
        for (int frame = 1; frame <= static_cast<int>(Compositor::STABLE_FRAMES) + 60; ++frame) {
            composed->frame();
            layerUsed = layerUsed || composed->drawStats().layerRebuilt;
            if (frame % 23 != 0) {
                continue;
            }
            const Vec2 reached = composed->find("imgMover")->position;
            ASSERT_TRUE(composed->captureScreen(folder.path() / "composed.png"));
            const auto whole = startApp(width, height);
            whole->frame();
            whole->find("imgMover")->position = reached;
            ASSERT_TRUE(whole->captureScreen(folder.path() / "whole.png"));
            const auto picture = readBytes(folder.path() / "composed.png");
            ASSERT_FALSE(picture.empty());
            ASSERT_EQ(picture, readBytes(folder.path() / "whole.png")) << "frame " << frame;
        }
        EXPECT_TRUE(layerUsed) << "the steady draws should have formed a layer";
    }

    testing::TempFolder folder;
};

TEST_F(LayeredDrawingTest, EveryFrameIsTheFullDrawToThePixel) {
    expectEveryFrameAsDrawnWhole(kWidth, kHeight);
}

TEST_F(LayeredDrawingTest, AFrameKeptInItsOwnTextureIsTheFullDrawToThePixel) {
    expectEveryFrameAsDrawnWhole(kHeight, kHeight);
}

// Each frame of a dialog's life against the same state drawn whole; while
// only its panel changes, the scene and the dim under it are not drawn again.
TEST_F(LayeredDrawingTest, ADialogOverADimIsTheFullDrawToThePixel) {
    const double screen = static_cast<double>(kWidth) * kHeight;
    const auto composed = startApp(kWidth, kHeight, buildDialogScene);
    auto& timeline = *composed->find("imgBackground")->parent()->getComponent<DialogTimeline>();
    bool dimKept = false;
    while (timeline.step < DialogTimeline::kOpensAt + DialogTimeline::kClosesAt + 3) {
        composed->frame();
        const int since = timeline.step - DialogTimeline::kOpensAt;
        if (since < 0) {
            continue;
        }
        if (since > DialogTimeline::kTintsAt && since < DialogTimeline::kTintsAt + 5) {
            ASSERT_TRUE(composed->frameDrawn());
            // The panel's old and new place copied from the layer and the panel.
            EXPECT_LT(static_cast<double>(composed->drawStats().pixels) / screen, 0.5)
                << "frame " << since << " after the dialog opened";
            dimKept = true;
        }
        ASSERT_TRUE(composed->captureScreen(folder.path() / "composed.png"));
        const auto whole = startApp(kWidth, kHeight, buildDialogScene);
        whole->find("imgBackground")->parent()->getComponent<DialogTimeline>()->step =
            timeline.step - 1;
        whole->frame();
        ASSERT_TRUE(whole->captureScreen(folder.path() / "whole.png"));
        const auto picture = readBytes(folder.path() / "composed.png");
        ASSERT_FALSE(picture.empty());
        ASSERT_EQ(picture, readBytes(folder.path() / "whole.png"))
            << "frame " << since << " after the dialog opened";
    }
    EXPECT_TRUE(dimKept);
}

TEST_F(LayeredDrawingTest, OnlyWhatChangedIsDrawnAgain) {
    const double screen = static_cast<double>(kWidth) * kHeight;
    const auto kept = startApp();
    const auto boxed = startApp(kHeight, kHeight);
    kept->frame();
    boxed->frame();
    const double firstFrame = static_cast<double>(kept->drawStats().pixels) / screen;
    for (int i = 0; i < static_cast<int>(Compositor::STABLE_FRAMES) + 20; ++i) {
        kept->frame();
        boxed->frame();
    }
    ASSERT_TRUE(kept->frameDrawn());
    // First the whole scene over the clear; then the mover's old and new
    // place with what lies over them, and, when the output does not keep
    // the frame, one copy of it.
    EXPECT_GT(firstFrame, 2.0);
    EXPECT_LT(static_cast<double>(kept->drawStats().pixels) / screen, 0.5);
    const double boxedScreen = static_cast<double>(boxed->screen().pixelWidth()) *
                               static_cast<double>(boxed->screen().pixelHeight());
    EXPECT_LT(static_cast<double>(boxed->drawStats().pixels) / boxedScreen, 1.5);
}

// The draws of a window of that size: a steady scene, and from `dimFrom` on
// a dim over all of it with a panel whose tint changes every frame.
std::vector<DrawCommand> windowDraws(int width, int height, int frame, int dimFrom,
                                     const std::vector<Node>& owners) {
    const auto fill = [&owners](std::size_t owner, SDL_FRect target, SDL_Color color) {
        DrawCommand command;
        command.owner = &owners[owner];
        command.target = target;
        command.color = color;
        command.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        return command;
    };
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    std::vector<DrawCommand> draws{
        fill(0, {0.0f, 0.0f, w, h}, {40, 90, 160, 255}),
        fill(1, {w * 0.1f, h * 0.2f, w * 0.5f, h * 0.3f}, {250, 200, 30, 180}),
        fill(2, {w * 0.3f, h * 0.6f, w * 0.6f, h * 0.1f}, {200, 40, 90, 255})};
    if (frame >= dimFrom) {
        draws.push_back(fill(3, {-10.0f, -10.0f, w + 20.0f, h + 20.0f}, {0, 0, 0, 140}));
        draws.push_back(fill(4, {w * 0.2f, h * 0.35f, w * 0.6f, h * 0.3f},
                             {255, static_cast<Uint8>(frame * 37 % 256), 255, 230}));
    }
    return draws;
}

// A window resized while a dialog is open: the layers under it were drawn
// for the old size and must not serve the new one.
TEST(LayeredDrawing, AResizeWithADialogOpenDrawsTheNewSizeWhole) {
    constexpr int kLargest = 320;
    SurfaceHandle output(
        SDL_CreateRGBSurfaceWithFormat(0, kLargest, kLargest, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(output.get()));
    ASSERT_NE(renderer, nullptr);
    const std::vector<Node> owners(5);
    const auto pixels = [&](int width, int height) {
        std::vector<Uint32> shown(static_cast<std::size_t>(width) * height);
        const SDL_Rect rect{0, 0, width, height};
        SDL_RenderReadPixels(renderer.get(), &rect, SDL_PIXELFORMAT_RGBA32, shown.data(),
                             width * 4);
        return shown;
    };
    const SDL_Color clear{0, 0, 0, 255};
    Compositor kept(renderer.get(), SDL_PIXELFORMAT_RGBA32);
    const int dimFrom = static_cast<int>(Compositor::STABLE_FRAMES) + 5;
    struct Size {
        int width;
        int height;
    };
    int frame = 1;
    for (const Size size : {Size{200, 300}, Size{300, 200}, Size{320, 320}, Size{200, 300}}) {
        for (int i = 0; i < dimFrom + 4; ++i, ++frame) {
            kept.compose(windowDraws(size.width, size.height, frame, dimFrom, owners), clear,
                         size.width, size.height, static_cast<std::uint64_t>(frame), true);
        }
        ASSERT_LT(kept.stats().pixels, static_cast<std::uint64_t>(size.width) * size.height)
            << "the dim should be in the layer by now";
        const std::vector<Uint32> composed = pixels(size.width, size.height);
        SDL_SetRenderDrawColor(renderer.get(), 255, 0, 255, 255);
        SDL_RenderClear(renderer.get());
        Compositor fresh(renderer.get(), SDL_PIXELFORMAT_RGBA32);
        fresh.compose(windowDraws(size.width, size.height, frame - 1, dimFrom, owners), clear,
                      size.width, size.height, 1, true);
        EXPECT_EQ(composed, pixels(size.width, size.height))
            << "at " << size.width << "x" << size.height;
        // The next size starts from this picture, as a window's output does.
        kept.compose(windowDraws(size.width, size.height, frame - 1, dimFrom, owners), clear,
                     size.width, size.height, static_cast<std::uint64_t>(frame), true);
    }
}

// A renderer may lose the pixels of its target textures; the frame after
// that must not be built on them.
TEST_F(LayeredDrawingTest, LostTargetsAreDrawnAgainWhole) {
    const auto app = startApp();
    for (int i = 0; i < static_cast<int>(Compositor::STABLE_FRAMES) + 20; ++i) {
        app->frame();
    }
    const double screen = static_cast<double>(kWidth) * kHeight;
    ASSERT_LT(static_cast<double>(app->drawStats().pixels), screen);
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
    app->frame();
    EXPECT_TRUE(app->drawStats().layerRebuilt);
    EXPECT_GE(static_cast<double>(app->drawStats().pixels), 2.0 * screen);
}

TEST(OpaquePictures, AreFoundWhenTheyAreLoaded) {
    testing::TempFolder folder;
    writePicture(folder.path() / "Images" / "Opaque.png", false);
    writePicture(folder.path() / "Images" / "Corner.png", true);
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    Resources resources(folder.path(), renderer.get());
    EXPECT_TRUE(resources.sprite("Images/Opaque").texture->opaque());
    EXPECT_FALSE(resources.sprite("Images/Corner").texture->opaque());
    // The parts a 9-slice draws of a picture whose top left 8 x 8 see through.
    const OpaqueRows& corner = resources.sprite("Images/Corner").texture->opaqueRows();
    struct Case {
        SDL_Rect region;
        bool opaque;
    };
    for (const Case& c :
         {Case{{8, 0, 56, 48}, true}, Case{{0, 8, 64, 40}, true}, Case{{7, 0, 10, 10}, false},
          Case{{0, 7, 10, 10}, false}, Case{{0, 0, 64, 48}, false}, Case{{40, 40, 24, 9}, false},
          Case{{60, 10, 5, 5}, false}, Case{{10, 10, 0, 5}, false}}) {
        EXPECT_EQ(corner.covers(c.region), c.opaque)
            << c.region.x << "," << c.region.y << " " << c.region.w << "x" << c.region.h;
    }
}

// Opaque parts of pictures are copied without blending: that must give the
// pixels blending gives, scaled, cut by a clip and tinted alike.
TEST(OpaquePictures, CopiedGiveThePixelsBlendingGives) {
    constexpr int kSide = 120;
    SurfaceHandle output(
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(output.get()));
    SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, 24, 20, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(picture, nullptr);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 24; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(picture.get(), &pixel,
                         SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 11),
                                     static_cast<Uint8>(y * 13), static_cast<Uint8>(x * y), 255));
        }
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    const auto drawn = [&](SDL_BlendMode blend, const SDL_FRect& target, const SDL_Rect* clip,
                           SDL_Color tint, SDL_ScaleMode scaling) {
        SDL_SetTextureScaleMode(texture.get(), scaling);
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderDrawColor(renderer.get(), 30, 160, 90, 120);
        SDL_RenderClear(renderer.get());
        SDL_RenderSetClipRect(renderer.get(), clip);
        SDL_SetTextureBlendMode(texture.get(), blend);
        SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
        const SDL_Rect source{2, 3, 20, 15};
        SDL_RenderCopyF(renderer.get(), texture.get(), &source, &target);
        SDL_RenderFlush(renderer.get());
        const auto* pixels = static_cast<const Uint32*>(output->pixels);
        return std::vector<Uint32>(pixels, pixels + kSide * kSide);
    };
    const SDL_Rect clip{15, 22, 50, 41};
    struct Case {
        SDL_FRect target;
        const SDL_Rect* clip;
        SDL_Color tint;
    };
    for (const SDL_ScaleMode scaling : {SDL_ScaleModeLinear, SDL_ScaleModeNearest}) {
        for (const Case& c : {Case{{10.0f, 12.0f, 20.0f, 15.0f}, nullptr, {255, 255, 255, 255}},
                              Case{{10.4f, 12.7f, 93.3f, 61.8f}, nullptr, {255, 255, 255, 255}},
                              Case{{10.4f, 12.7f, 93.3f, 61.8f}, &clip, {255, 255, 255, 255}},
                              Case{{-7.5f, 30.2f, 77.0f, 101.0f}, nullptr, {200, 120, 40, 255}},
                              Case{{3.0f, 5.0f, 11.0f, 9.0f}, &clip, {90, 255, 180, 255}}}) {
            EXPECT_EQ(drawn(SDL_BLENDMODE_NONE, c.target, c.clip, c.tint, scaling),
                      drawn(SDL_BLENDMODE_BLEND, c.target, c.clip, c.tint, scaling))
                << "to " << c.target.x << "," << c.target.y << " " << c.target.w << "x"
                << c.target.h << (scaling == SDL_ScaleModeLinear ? " filtered" : "");
        }
    }
}

}  // namespace
}  // namespace lumora::engine
