/*
 * Draws small scenes with a headless App and checks the resulting pixels, then tests the picture
 * store alone with a software renderer. Source pictures are painted into a temporary folder, the
 * App draws them, captureScreen writes a PNG, and pixelAt or readBytes reads it back. Layout
 * coordinates start at the screen's centre with y upwards, pixels at the top left with y
 * downwards: at 270 x 480, the point (x, y) lands on pixel (135 + x / 2, 240 - y / 2). A scene is
 * registered, made the first and started before frames run.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "base/Log.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Fonts.h"
#include "engine/PicturePrefetch.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace lumora::engine {
namespace {

namespace fs = std::filesystem;

// A 40 x 20 picture: red left half, blue right half.
void writeTestPicture(const fs::path& file) {
    // Saving a PNG creates no folders, so the parents must exist first.
    fs::create_directories(file.parent_path());
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32));
    // A fatal assertion leaves just this helper, not the test that called it; the helper returns
    // void because ASSERT macros need that.
    ASSERT_NE(surface, nullptr);
    const SDL_Rect left{0, 0, 20, 20};
    const SDL_Rect right{20, 0, 20, 20};
    SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    SDL_FillRect(surface.get(), &right, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0);
}

// A file that cannot be opened gives an empty vector, not an error, so two unreadable files would
// compare equal.
std::vector<char> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads one pixel of a saved screenshot, counted from the top left; x and y must lie inside the
// picture. An unreadable file fails the test and gives an all-zero colour, since ASSERT macros
// cannot be used in a function that returns a value.
SDL_Color pixelAt(const fs::path& png, int x, int y) {
    SurfaceHandle loaded(IMG_Load(png.string().c_str()));
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << png;
        return {};
    }
    // The loaded surface has whatever format the PNG gave it; after the conversion each pixel is
    // four bytes in the order red, green, blue, alpha, which the arithmetic below relies on.
    SurfaceHandle rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The pitch is the length of a row in bytes and may include padding, so rows are stepped by it
    // and not by width times four.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A 30 x 30 9-slice source: a 10-pixel green border around a white middle.
void writeFramePicture(const fs::path& file) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(surface, nullptr);
    // A null rectangle fills the whole surface; the white middle is painted over it afterwards,
    // which leaves the 10-pixel border.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    const SDL_Rect middle{10, 10, 10, 10};
    SDL_FillRect(surface.get(), &middle, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), file.string().c_str()), 0);
}

// Drops alpha and gives a type that gtest can compare and print as numbers; SDL_Color has no
// equality operator.
std::vector<int> rgb(SDL_Color c) {
    return {c.r, c.g, c.b};
}

// The small test scene: a background, a picture, a missing picture and
// optionally a Japanese label with an outline.
void buildScene(Scene& scene, bool withLabel) {
    Resources& resources = scene.app().resources();
    Node& background = scene.root().createChild("imgBackground");
    background.size = {540.0f, 960.0f};
    background.setSprite({});  // a plain rectangle in the tint
    // On screen this becomes (26, 26, 51), as 0.1 x 255 is 25.5, rounded up, and 0.2 x 255 is 51.
    // The tests look for that colour where nothing covers the background.
    background.color = {0.1f, 0.1f, 0.2f, 1.0f};
    Node& block = scene.root().createChild("imgBlock");
    block.size = {200.0f, 100.0f};
    block.position = {0.0f, 200.0f};
    block.setSprite(resources.sprite("Images/Test/Block"));
    Node& missing = scene.root().createChild("imgMissing");
    missing.size = {80.0f, 80.0f};
    missing.position = {-200.0f, -400.0f};
    // No such file is written by the fixture, so this node shows the placeholder.
    missing.setSprite(resources.sprite("Images/Test/Missing"));
    if (withLabel) {
        Node& text = scene.root().createChild("txtHello");
        text.size = {500.0f, 200.0f};
        text.position = {0.0f, -100.0f};
        TextLabel& label = text.setText("ルモラへようこそ<br>1 / 250");
        label.fontSize = 48.0f;
        label.outline = TextOutline{};
    }
}

// gtest builds a new fixture for each test, so each one starts with its own folder holding just
// the two source pictures.
class HeadlessRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A sprite's name is the path below the asset folder without the extension: this file is
        // found as "Images/Test/Block".
        writeTestPicture(folder.path() / "assets" / "Images" / "Test" / "Block.png");
        writeFramePicture(folder.path() / "assets" / "Images" / "Test" / "Frame.png");
    }

    // Runs the scene for a few frames at 270 x 480 pixels (half a pixel per
    // layout unit) and saves a screenshot.
    fs::path renderScene(const std::string& shotName, const SceneFactory& build) {
        AppConfig config;
        config.headless = true;
        config.screenWidth = 270;
        config.screenHeight = 480;
        config.dataDir = folder.path() / "data";
        config.assetDir = folder.path() / "assets";
        // The App lives for this one call, so two renders share no textures or scene state, only
        // the files in the folder.
        App app(config);
        app.registerScene("Test", build);
        app.setFirstScene("Test");
        // The function returns a path, which rules out ASSERT macros here; a failed start is
        // recorded and the run goes on.
        EXPECT_TRUE(app.start());
        for (int i = 0; i < 3; ++i) {
            app.frame();
        }
        const fs::path shot = folder.path() / shotName;
        EXPECT_TRUE(app.captureScreen(shot));
        return shot;
    }
    fs::path render(const std::string& shotName, bool withLabel) {
        return renderScene(shotName, [withLabel](Scene& scene) { buildScene(scene, withLabel); });
    }

    // Outlives every App a test creates as a local, and is built before SetUp writes into it.
    testing::TempFolder folder;
};

TEST_F(HeadlessRenderTest, TwoRunsGiveByteIdenticalPictures) {
    const fs::path first = render("first.png", true);
    // A second file name keeps the first picture on disk for the comparison.
    const fs::path second = render("second.png", true);
    const auto a = readBytes(first);
    // Without this check, two missing screenshots would both read as empty and pass as identical.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, readBytes(second));
}

TEST_F(HeadlessRenderTest, PicturesLandWhereTheLayoutPutsThem) {
    const fs::path shot = render("shot.png", false);
    // The block spans x -100..100, y 150..250 in layout units; at half a
    // pixel per unit its centre row is y = 240 - 100 = 140.
    EXPECT_EQ(rgb(pixelAt(shot, 135 - 25, 140)), (std::vector<int>{255, 0, 0}));
    // The block covers pixels x 85..185, its halves meeting at 135, so 110 and 160 are the middles
    // of the red and the blue half.
    EXPECT_EQ(rgb(pixelAt(shot, 135 + 25, 140)), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(rgb(pixelAt(shot, 5, 5)), (std::vector<int>{26, 26, 51}));
    // The missing picture shows the magenta placeholder, not nothing.
    const SDL_Color placeholder = pixelAt(shot, 135 - 100 - 10, 240 + 200 - 10);
    // The node's centre (-200, -400) is pixel (35, 440) and its 80 units are 40 pixels, so it
    // covers x 15..55 and y 420..460, and the sample at (25, 430) lies inside. Green is not
    // compared.
    EXPECT_EQ((std::vector<int>{placeholder.r, placeholder.b}), (std::vector<int>{255, 255}));
}

// A page fetches some pictures after the title: one shown while missing is
// drawn as soon as the page reports its arrival, and the game hears of it.
TEST_F(HeadlessRenderTest, APlaceholderBecomesThePictureOnceItArrives) {
    AppConfig config;
    config.headless = true;
    config.screenWidth = 270;
    config.screenHeight = 480;
    config.dataDir = folder.path() / "data";
    config.assetDir = folder.path() / "assets";
    App app(config);
    int arrivals = 0;
    // Counts the calls, so that the end of the test can tell one report from none or several.
    app.hooks().onAssetsArrived = [&arrivals] { ++arrivals; };
    app.registerScene("Test", [](Scene& scene) {
        Node& late = scene.root().createChild("imgLate");
        late.size = {200.0f, 100.0f};
        late.position = {0.0f, 200.0f};
        // The file does not exist yet, so the node starts out with the placeholder. The test never
        // sets the sprite again: the picture has to appear in the node as it stands.
        late.setSprite(scene.app().resources().sprite("Images/Test/Late"));
    });
    app.setFirstScene("Test");
    ASSERT_TRUE(app.start());
    app.frame();
    const fs::path before = folder.path() / "before.png";
    ASSERT_TRUE(app.captureScreen(before));
    // The node covers pixels x 85..185 and y 115..165, so this sample lies inside it.
    EXPECT_EQ(rgb(pixelAt(before, 110, 125)), (std::vector<int>{255, 0, 255}))
        << "the placeholder's magenta";

    // The file must be complete before its arrival is reported, and a frame must run after the
    // report, before the capture, for the picture to be drawn.
    writeTestPicture(config.assetDir / "Images" / "Test" / "Late.png");
    app.assetsArrived();
    app.frame();
    const fs::path after = folder.path() / "after.png";
    ASSERT_TRUE(app.captureScreen(after));
    EXPECT_EQ(rgb(pixelAt(after, 110, 140)), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(rgb(pixelAt(after, 160, 140)), (std::vector<int>{0, 0, 255}));
    // One report gives one call of the hook.
    EXPECT_EQ(arrivals, 1);
}

// Nobody listens to a headless run: it opens no device, not even the dummy
// one the tests offer, and decodes no sound.
TEST_F(HeadlessRenderTest, OpensNoSoundDevice) {
    AppConfig config;
    config.headless = true;
    config.dataDir = folder.path() / "data";
    config.assetDir = folder.path() / "assets";
    App app(config);
    // An empty scene is enough, since the test looks at the sound state after the start and runs
    // no frame.
    app.registerScene("Test", [](Scene&) {});
    app.setFirstScene("Test");
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(app.audio().isSilent());
}

TEST_F(HeadlessRenderTest, NineSliceKeepsItsBordersAndClippingCutsChildren) {
    const fs::path shot = renderScene("slices.png", [](Scene& scene) {
        Node& frame = scene.root().createChild("imgFrame");
        frame.size = {400.0f, 200.0f};
        frame.position = {0.0f, 200.0f};
        // The border is given in pixels of the 30 x 30 source, so the corners and edges are the
        // green part and just the white middle stretches.
        frame.setSprite(
            scene.app().resources().sprite("Images/Test/Frame").withBorder({10, 10, 10, 10}));

        Node& viewport = scene.root().createChild("list");
        viewport.size = {100.0f, 100.0f};
        viewport.position = {0.0f, -200.0f};
        // The child below is 300 units wide and high in a parent of 100, so it sticks out by 100
        // units, or 50 pixels, on each side unless it is cut.
        viewport.clipChildren = true;
        Node& content = viewport.createChild("content");
        content.size = {300.0f, 300.0f};
        content.setSprite({});
        content.color = {1.0f, 0.0f, 0.0f, 1.0f};
    });
    // Frame: x 35..235, y 90..190 in pixels; borders are 10 units = 5 pixels.
    EXPECT_EQ(rgb(pixelAt(shot, 37, 140)), (std::vector<int>{0, 255, 0})) << "left border";
    // The sample is 10 pixels from the left edge, past the 5-pixel border. Plain stretching would
    // widen the border to a third of 200 pixels, about 67, and leave green here.
    EXPECT_EQ(rgb(pixelAt(shot, 45, 140)), (std::vector<int>{255, 255, 255}))
        << "a stretched picture would still be green here";
    EXPECT_EQ(rgb(pixelAt(shot, 135, 92)), (std::vector<int>{0, 255, 0})) << "top border";
    // The bottom border is y 185..190, so 180 is still white; stretched, the green would begin
    // near y 157.
    EXPECT_EQ(rgb(pixelAt(shot, 135, 180)), (std::vector<int>{255, 255, 255}));
    // Viewport: x 110..160, y 315..365; the 300-unit child would reach 60..210.
    EXPECT_EQ(rgb(pixelAt(shot, 135, 340)), (std::vector<int>{255, 0, 0}));
    // The scene has no background, so a pixel nothing draws on is black. This one is left of the
    // viewport and the next above it, both within the child's uncut area.
    EXPECT_EQ(rgb(pixelAt(shot, 100, 340)), (std::vector<int>{0, 0, 0})) << "clipped";
    EXPECT_EQ(rgb(pixelAt(shot, 135, 300)), (std::vector<int>{0, 0, 0})) << "clipped";
}

TEST_F(HeadlessRenderTest, JapaneseLabelIsDrawn) {
    // The probe asks for a Japanese font that has a given hiragana letter; without one the label
    // could not be judged, so the test is skipped, not failed.
    if (!matchFont(":lang=ja", U'\u3042')) {
        GTEST_SKIP() << "no Japanese font installed";
    }
    // The two scenes differ in the label alone, so a difference in the files comes from the text.
    EXPECT_NE(readBytes(render("plain.png", false)), readBytes(render("text.png", true)));
}

// The frame signature against the pixels: every drawable field of a node,
// its picture, its label and its line changed in turn on a running screen,
// and changes that draw nothing. The next frame must be drawn exactly when
// the picture changed: a change missed leaves a stale picture on an idle
// screen, one seen for nothing draws a frame in vain.
TEST_F(HeadlessRenderTest, AFrameIsDrawnExactlyWhenItsPixelsChange) {
    if (!matchFont(":lang=ja", U'\u3042')) {
        GTEST_SKIP() << "no Japanese font installed";
    }
    // Holds something for each change in the table to act on: parts that a change removes or
    // recolours, such as the outline, the shadow and the line, must be there from the start.
    const auto build = [](Scene& scene) {
        Resources& resources = scene.app().resources();
        Node& background = scene.root().createChild("imgBackground");
        background.size = {540.0f, 960.0f};
        background.setSprite({});
        background.color = {0.1f, 0.1f, 0.2f, 1.0f};
        // A 40 x 20 picture in a square node, so that fitting it shows.
        Node& block = scene.root().createChild("imgBlock");
        // Fitted, the 2:1 picture takes up 200 x 100 of these 200 x 200 units. In a node of its
        // own shape, the "fitted" case would change nothing.
        block.size = {200.0f, 200.0f};
        block.position = {-120.0f, 300.0f};
        block.setSprite(resources.sprite("Images/Test/Block"));
        Node& frame = scene.root().createChild("imgFrame");
        frame.size = {200.0f, 120.0f};
        frame.position = {130.0f, 300.0f};
        frame.setSprite(resources.sprite("Images/Test/Frame").withBorder({10, 10, 10, 10}));
        Node& text = scene.root().createChild("txtHello");
        text.size = {500.0f, 120.0f};
        text.position = {0.0f, 100.0f};
        TextLabel& label = text.setText("1 / 250");
        label.fontSize = 48.0f;
        label.outline = TextOutline{};
        label.shadow = TextShadow{};
        Node& longText = scene.root().createChild("txtLong");
        // Narrow on purpose: the text must be too long for one line here, or turning on wrapping
        // would not show.
        longText.size = {160.0f, 100.0f};
        longText.position = {0.0f, -40.0f};
        longText.setText("one two three four").fontSize = 24.0f;
        Node& line = scene.root().createChild("objLine");
        line.size = {300.0f, 100.0f};
        line.position = {0.0f, -180.0f};
        line.polyline = Polyline{{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.2f}}, colors::white, 4.0f};
        Node& list = scene.root().createChild("objList");
        list.size = {100.0f, 100.0f};
        list.position = {-150.0f, -350.0f};
        // The content is 160 units wide in a list of 100, so 30 units are cut on each side.
        // Turning clipping off brings them into view.
        list.clipChildren = true;
        Node& content = list.createChild("imgContent");
        content.size = {160.0f, 60.0f};
        content.setSprite({});
        content.color = {1.0f, 0.0f, 0.0f, 1.0f};
        Node& hidden = scene.root().createChild("imgHidden");
        hidden.size = {80.0f, 80.0f};
        hidden.position = {150.0f, -350.0f};
        hidden.setSprite({});
        // Serves two cases: showing the node must change the picture, while changes to its child
        // must not as long as it stays hidden.
        hidden.setActive(false);
        hidden.createChild("txtHidden").setText("unseen");
        Node& faded = scene.root().createChild("objFaded");
        // The node is active but fully transparent, so its child draws nothing although it is not
        // hidden.
        faded.groupAlpha = 0.0f;
        faded.createChild("txtFaded").setText("faded");
    };
    // The result of the lookup is dereferenced unchecked, so a name in the table must exist in the
    // scene. Nodes are looked up at each use because each case runs in an App of its own.
    const auto node = [](App& app, const char* name) -> Node& { return *app.find(name); };
    // Works for a node that has a label; the two helpers below expect an image and a line in the
    // same way.
    const auto label = [node](App& app) -> TextLabel& { return *node(app, "txtHello").label; };
    const auto image = [node](App& app) -> Image& { return *node(app, "imgBlock").image; };
    const auto polyline = [node](App& app) -> Polyline& { return *node(app, "objLine").polyline; };
    // Whether the change shows; empty where it depends on the fonts installed.
    const struct {
        const char* what;
        // True and false are checked against the pixels. Without a value that check is left out,
        // but the frame must still be drawn exactly if the pixels changed.
        std::optional<bool> visible;
        // The cases capture the helpers above by reference, which a plain function pointer could
        // not hold.
        std::function<void(App&)> change;
    } changes[] = {
        // The node.
        {"position", true, [&](App& a) { node(a, "imgBlock").position.x += 20.0f; }},
        {"size", true, [&](App& a) { node(a, "imgFrame").size.x = 160.0f; }},
        {"scale", true,
         [&](App& a) {
             node(a, "imgFrame").scale = {0.8f, 0.8f};
         }},
        {"tint", true,
         [&](App& a) {
             node(a, "imgBlock").color = {0.5f, 1.0f, 1.0f, 1.0f};
         }},
        {"group alpha", true, [&](App& a) { node(a, "imgFrame").groupAlpha = 0.5f; }},
        {"hidden", true, [&](App& a) { node(a, "imgBlock").setActive(false); }},
        {"shown", true, [&](App& a) { node(a, "imgHidden").setActive(true); }},
        {"destroyed", true, [&](App& a) { node(a, "imgFrame").destroy(); }},
        {"clipping off", true, [&](App& a) { node(a, "objList").clipChildren = false; }},
        {"new child with a picture", true,
         [&](App& a) { node(a, "objList").createChild("imgMore").setSprite({}); }},
        // Its picture.
        {"picture", true,
         [&](App& a) { image(a).sprite = a.resources().sprite("Images/Test/Frame"); }},
        {"region", true,
         [&](App& a) {
             // The region is the red left half of the source, so the blue half leaves the picture.
             image(a).sprite.region = SDL_Rect{0, 0, 20, 20};
         }},
        {"border", true,
         [&](App& a) {
             // The border shrinks from 10 source pixels to 4, so the 6 green pixels left inside it
             // now stretch with the middle.
             node(a, "imgFrame").image->sprite.border = {4.0f, 4.0f, 4.0f, 4.0f};
         }},
        {"fitted", true, [&](App& a) { image(a).preserveAspect = true; }},
        // Its label.
        {"text", true, [&](App& a) { label(a).text = "1 / 287"; }},
        {"font size", true, [&](App& a) { label(a).fontSize = 40.0f; }},
        {"text colour", true,
         [&](App& a) {
             label(a).color = {1.0f, 0.5f, 0.0f, 1.0f};
         }},
        {"alignment", true, [&](App& a) { label(a).align = TextAlign::Left; }},
        {"wrap", true, [&](App& a) { node(a, "txtLong").label->wrap = true; }},
        {"face", std::nullopt, [&](App& a) { label(a).face = FontFace::Emoji; }},
        {"outline colour", true,
         [&](App& a) {
             // Valid because the scene gave this label an outline; the shadow cases rely on the
             // scene's shadow likewise.
             label(a).outline->color = {0.0f, 0.0f, 1.0f, 1.0f};
         }},
        {"outline width", true, [&](App& a) { label(a).outline->width = 5.0f; }},
        {"no outline", true, [&](App& a) { label(a).outline.reset(); }},
        {"shadow colour", true,
         [&](App& a) {
             label(a).shadow->color = {1.0f, 0.0f, 0.0f, 1.0f};
         }},
        {"shadow offset x", true, [&](App& a) { label(a).shadow->offset.x = 8.0f; }},
        {"shadow offset y", true, [&](App& a) { label(a).shadow->offset.y = -8.0f; }},
        {"no shadow", true, [&](App& a) { label(a).shadow.reset(); }},
        // Its line.
        {"line colour", true,
         [&](App& a) {
             polyline(a).color = {0.0f, 1.0f, 0.0f, 1.0f};
         }},
        {"line width", true, [&](App& a) { polyline(a).width = 10.0f; }},
        {"line points", true, [&](App& a) { polyline(a).points[1].y = 0.5f; }},
        // Nothing that draws.
        {"unchanged", false, [](App&) {}},
        {"same text again", false, [&](App& a) { label(a).text = std::string(label(a).text); }},
        {"renamed", false, [&](App& a) { node(a, "imgBlock").setName("imgRenamed"); }},
        {"blocks input", false, [&](App& a) { node(a, "imgBlock").blocksInput = true; }},
        {"new empty child", false, [&](App& a) { node(a, "objList").createChild("objEmpty"); }},
        {"tint of a node that draws nothing", false,
         [&](App& a) {
             // The list has no picture of its own, and its tint does not pass to its child, so the
             // red content keeps its colour.
             node(a, "objList").color = {0.0f, 1.0f, 0.0f, 1.0f};
         }},
        {"inside a hidden node", false,
         [&](App& a) {
             // Changes both the place and the text of a node whose parent is hidden; neither may
             // cause a frame.
             node(a, "txtHidden").position.x = 99.0f;
             node(a, "txtHidden").label->text = "still unseen";
         }},
        {"inside a transparent group", false,
         [&](App& a) { node(a, "txtFaded").label->text = "still faded"; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        AppConfig config;
        config.headless = true;
        config.screenWidth = 270;
        config.screenHeight = 480;
        config.dataDir = folder.path() / "data";
        config.assetDir = folder.path() / "assets";
        // A new App for each case keeps one change from building on another, such as a node
        // destroyed earlier in the table.
        App app(config);
        app.registerScene("Test", build);
        app.setFirstScene("Test");
        ASSERT_TRUE(app.start());
        for (int i = 0; i < 3; ++i) {
            app.frame();
        }
        // The scene must have come to rest first. If it were still being redrawn, a drawn frame
        // after the change would prove nothing about the change.
        ASSERT_FALSE(app.frameDrawn()) << "an idle screen is drawn again";
        const fs::path before = folder.path() / "before.png";
        const fs::path after = folder.path() / "after.png";
        ASSERT_TRUE(app.captureScreen(before));
        c.change(app);
        app.frame();
        // Read before the capture, so that the answer belongs to the frame just run.
        const bool drawn = app.frameDrawn();
        ASSERT_TRUE(app.captureScreen(after));
        // Comparing the files stands for comparing the pixels, since equal pictures are saved as
        // equal bytes, as the test of two runs expects.
        const bool pixelsChanged = readBytes(after) != readBytes(before);
        if (c.visible) {
            // Guards the table itself: a change meant to show that alters no pixel would otherwise
            // pass below, with both sides false.
            EXPECT_EQ(pixelsChanged, *c.visible) << "the case does not test what it says";
        }
        // Fails both ways: for new pixels without a drawn frame and for a drawn frame without new
        // pixels. For "renamed", both sides have to be false.
        EXPECT_EQ(drawn, pixelsChanged);
    }
}

// Collects the log's lines instead of the console while it lives.
class LogCapture {
  public:
    LogCapture() {
        // The line arrives as a view, so it is copied into a string that can be read after the
        // call. The console function holds a pointer to this object and must be taken off before
        // the object goes.
        log::setConsole([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { log::setConsole({}); }
    // A copy would not receive lines, since the console function points to the original, and its
    // destructor would end the original's capture.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;
};

TEST(ResourcesTest, MissingPictureIsReportedOnceAndReplacedByAPlaceholder) {
    testing::TempFolder folder;
    // A renderer needs a surface to draw on; its size does not matter here. It is declared first
    // so that it is destroyed after the renderer that uses it.
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    writeTestPicture(folder.path() / "Images" / "Icons" / "Star.png");
    Resources resources(folder.path(), renderer.get());

    LogCapture log;
    const Sprite first = resources.sprite("Images/Icons/Nothing");
    const Sprite second = resources.sprite("Images/Icons/Nothing");
    // Two lookups of the same missing name give one line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Images/Icons/Nothing"), std::string::npos);
    EXPECT_TRUE(first.isFallback);
    EXPECT_TRUE(second.hasTexture()) << "the placeholder is drawable";

    const Sprite star = resources.sprite("Images/Icons/Star");
    EXPECT_FALSE(star.isFallback);
    EXPECT_EQ(star.texture->width, 40);
    // Compares the texture itself, not its content: the second lookup must share the one already
    // made.
    EXPECT_EQ(resources.sprite("Images/Icons/Star").texture, star.texture) << "cached by name";
    // The folder holds Star.png alone, and the failed lookups have added no entry.
    EXPECT_EQ(resources.listFolder("Images/Icons").size(), 1u);
}

// A scene names every picture it may show; only those drawn are decoded, the
// rest in idle frames. A file whose header reads but whose pixels do not is
// found when it is drawn, and shows the placeholder.
TEST(ResourcesTest, PicturesAreDecodedWhenFirstDrawnOrWhenAsked) {
    testing::TempFolder folder;
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    writeTestPicture(folder.path() / "Images" / "Star.png");
    writeTestPicture(folder.path() / "Images" / "Moon.png");
    {
        // The header and the first bytes of the image data, the rest cut off.
        std::vector<char> bytes = readBytes(folder.path() / "Images" / "Star.png");
        // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so a cut at 60 leaves the
        // size readable but loses most of the rest.
        bytes.resize(60);
        // The stream is a temporary that closes at the end of this statement, so the file is fully
        // written before Resources reads it.
        std::ofstream(folder.path() / "Images" / "Torn.png", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    Resources resources(folder.path(), renderer.get());
    LogCapture log;

    const Sprite star = resources.sprite("Images/Star");
    const Sprite moon = resources.sprite("Images/Moon");
    const Sprite torn = resources.sprite("Images/Torn");
    for (const Sprite* named : {&star, &moon, &torn}) {
        SCOPED_TRACE(named->name);
        EXPECT_TRUE(named->texture->pending()) << "naming a picture decodes nothing";
        // Holds for the torn file too: its header reads, so nothing is known to be wrong with it
        // yet.
        EXPECT_FALSE(named->isFallback);
        EXPECT_EQ(named->sourceRect().w, 40) << "its size is known from the header";
        EXPECT_EQ(named->sourceRect().h, 20);
    }
    EXPECT_TRUE(log.lines.empty());

    // Asking for the texture is what decodes it; naming the sprite and reading its size above did
    // not.
    ASSERT_NE(star.texture->get(), nullptr);
    EXPECT_FALSE(star.texture->pending());
    EXPECT_TRUE(star.texture->opaque());
    EXPECT_TRUE(moon.texture->pending()) << "only the picture drawn is decoded";

    ASSERT_NE(torn.texture->get(), nullptr) << "a torn file still draws something";
    EXPECT_TRUE(torn.texture->opaque()) << "the opaque placeholder";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("'Images/Torn' cannot be decoded"), std::string::npos)
        << log.lines[0];

    // The star and the torn picture have been through decoding already, so the moon is the one
    // left.
    EXPECT_TRUE(resources.decodePending(10.0));
    EXPECT_FALSE(moon.texture->pending()) << "an idle frame decodes the rest";
    EXPECT_EQ(log.lines.size(), 1u) << "the torn file is told once";
}

// A picture decoded ahead is handed over when it is named, once; a missing
// file, or a name nobody prefetched, takes the ordinary path.
TEST(ResourcesTest, APrefetchedPictureIsReadyWhenNamed) {
    testing::TempFolder folder;
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    writeTestPicture(folder.path() / "Images" / "Star.png");
    writeTestPicture(folder.path() / "Images" / "Moon.png");
    // Built after the pictures are written, as it decodes from these files. The test keeps its own
    // share of the object so that it can still question it after Resources has used it.
    auto prefetch = std::make_shared<PicturePrefetch>(
        folder.path(), std::vector<std::string>{"Images/Star", "Images/Missing"});
    Resources resources(folder.path(), renderer.get());
    // Has to come before the first sprite is named, because the lookup by name is what takes the
    // decoded picture.
    resources.usePrefetch(prefetch);
    LogCapture log;

    const Sprite star = resources.sprite("Images/Star");
    // No texture was asked for in between, so the picture can only have been decoded by the
    // prefetch.
    EXPECT_FALSE(star.texture->pending()) << "decoded ahead";
    EXPECT_EQ(star.sourceRect().w, 40);
    EXPECT_TRUE(star.texture->opaque());
    EXPECT_EQ(prefetch->take("Images/Star"), nullptr) << "handed over once";

    EXPECT_TRUE(resources.sprite("Images/Moon").texture->pending()) << "not prefetched";
    EXPECT_TRUE(resources.sprite("Images/Missing").isFallback);
    // A name on the prefetch list without a file adds no report of its own; the one line comes
    // from naming the sprite.
    EXPECT_EQ(log.lines.size(), 1u) << "the missing picture is reported as without a prefetch";
}

TEST(ResourcesTest, APictureNameThatLeavesTheAssetFolderIsNeverOpened) {
    testing::TempFolder folder;
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    // A real picture beside the asset folder, reachable by either name.
    writeTestPicture(folder.path() / "Outside.png");
    // The first name goes two folders down and three up and so ends beside the asset folder. The
    // absolute one would get there because joining a path with an absolute path drops the left
    // side.
    Resources resources(folder.path() / "assets", renderer.get());
    const std::string absolute = (folder.path() / "Outside").string();
    for (const std::string& name : {std::string("Images/ServiceDetail/../../../Outside"),
                                    std::string("../Outside"), absolute}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so the count below starts from zero.
        LogCapture log;
        EXPECT_FALSE(resources.hasPicture(name));
        EXPECT_TRUE(resources.sprite(name).isFallback);
        // Two questions about the same name, hasPicture and sprite, give one line between them.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("outside the asset folder"), std::string::npos);
    }
    EXPECT_TRUE(Resources::isInsideAssets("Images/ServiceDetail/detail_1_1"));
    // Two dots within a longer name are not a step to the parent folder, so the check must not
    // simply search for them.
    EXPECT_TRUE(Resources::isInsideAssets("Images/a..b"));
}

// The ring is drawn by the engine around the control keys act on, over
// everything, and goes with the next press of the pointer.
TEST_F(HeadlessRenderTest, TheFocusRingIsDrawnAroundTheFocusedControl) {
    AppConfig config;
    config.headless = true;
    // One pixel per layout unit here, so the ring's widths can be read off directly: a point (x,
    // y) lands on pixel (270 + x, 480 - y).
    config.screenWidth = 540;
    config.screenHeight = 960;
    config.dataDir = folder.path() / "data";
    config.assetDir = folder.path() / "assets";
    App app(config);
    app.registerScene("Test", [](Scene& scene) {
        Node& background = scene.root().createChild("imgBackground");
        background.size = {540.0f, 960.0f};
        background.setSprite({});
        background.color = {0.1f, 0.1f, 0.2f, 1.0f};
        // The control spans x 50..150 and y 100..160 (pixels 320..420, 320..380).
        Node& control = scene.root().createChild("btnTarget");
        control.position = {100.0f, 130.0f};
        control.size = {100.0f, 60.0f};
        control.setSprite({});
        control.color = {1.0f, 0.0f, 0.0f, 1.0f};
        // Makes the node a control that the keys can reach; it is the only one in the scene.
        control.makeButton();
    });
    app.setFirstScene("Test");
    ASSERT_TRUE(app.start());
    app.input().focusRing().setStyle({.color = {0.0f, 1.0f, 0.0f, 1.0f},
                                      .outline = {0.0f, 0.0f, 0.0f, 1.0f},
                                      .thickness = 4.0f,
                                      .outlineThickness = 2.0f,
                                      .gap = 4.0f});
    // Nothing has the focus yet, so the arrow key gives it to the one button. The ring appears
    // with the frame that follows.
    app.input().keyDown(SDLK_DOWN);
    app.input().keyUp(SDLK_DOWN);
    app.frame();
    const fs::path shot = folder.path() / "ring.png";
    ASSERT_TRUE(app.captureScreen(shot));
    const std::vector<int> line{0, 255, 0};
    const std::vector<int> outline{0, 0, 0};
    // Left of the control: gap 320-4..320, inner outline 314..316, line 310..314,
    // outer outline 308..310; the same on the other sides.
    EXPECT_EQ(rgb(pixelAt(shot, 318, 350)), (std::vector<int>{26, 26, 51})) << "the gap";
    EXPECT_EQ(rgb(pixelAt(shot, 315, 350)), outline);
    EXPECT_EQ(rgb(pixelAt(shot, 312, 350)), line);
    EXPECT_EQ(rgb(pixelAt(shot, 309, 350)), outline);
    EXPECT_EQ(rgb(pixelAt(shot, 427, 350)), line);
    EXPECT_EQ(rgb(pixelAt(shot, 370, 312)), line);
    // At the bottom, the control ends at 380, so the line covers y 386..390; at the top it covers
    // 310..314.
    EXPECT_EQ(rgb(pixelAt(shot, 370, 387)), line);
    EXPECT_EQ(rgb(pixelAt(shot, 370, 350)), (std::vector<int>{255, 0, 0})) << "the control";
    EXPECT_EQ(rgb(pixelAt(shot, 305, 350)), (std::vector<int>{26, 26, 51})) << "outside";

    const auto dump = nlohmann::json::parse(app.dumpScenes());
    EXPECT_EQ(dump["focus"]["control"], "btnTarget");
    EXPECT_EQ(dump["focus"]["ring"]["rect"], nlohmann::json::parse("[308, 308, 124, 84]"));

    // The press is well away from the control, so it is the use of the pointer as such that takes
    // the ring away.
    app.input().pointerDown({-200.0f, -300.0f});
    app.input().pointerUp({-200.0f, -300.0f});
    app.frame();
    ASSERT_TRUE(app.captureScreen(shot));
    // The pixel that showed the ring's green line is background again, and the dump below no
    // longer names a focused control.
    EXPECT_EQ(rgb(pixelAt(shot, 312, 350)), (std::vector<int>{26, 26, 51}));
    EXPECT_TRUE(nlohmann::json::parse(app.dumpScenes())["focus"].is_null());
}

}  // namespace
}  // namespace lumora::engine
