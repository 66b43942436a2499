#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// SDL_image's PNG reader for the whole test run.
class ImageLibrary : public ::testing::Environment {
  public:
    void SetUp() override { IMG_Init(IMG_INIT_PNG); }
    void TearDown() override { IMG_Quit(); }
};

const ::testing::Environment* const kImages = ::testing::AddGlobalTestEnvironment(new ImageLibrary);

}  // namespace
