/*
 * Builds the two lists that the tests hold the generator's output against: pictures with their
 * exact size, sounds with a range of lengths. The picture list joins a fixed table, numbered
 * series made in loops, and rows read from the packaged shop database. Names are paths below the
 * asset folder without an extension; the picture tests add ".png" themselves. The run test expects
 * as many files as both lists have entries, plus one for the asset list, so a forgotten or
 * repeated entry here fails it.
 */
#include "ExpectedAssets.h"

#include "ShopDatabase.h"

const std::vector<ExpectedPicture>& expectedPictures() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // the database is read once for this list. Being local, it is also ready when test parameters
    // are collected during static initialisation, before main.
    static const std::vector<ExpectedPicture> pictures = [] {
        // Test names come from these paths with the first folder cut off and other characters than
        // letters and digits turned into underscores: "Images/Peka/LampOn_0" becomes
        // "Peka_LampOn_0". Two paths must not end up the same after that, since parameter names
        // have to be unique.
        std::vector<ExpectedPicture> p{
            {"Images/Koyaku/Rep", 180, 120},
            {"Images/Koyaku/Budo", 180, 120},
            {"Images/Koyaku/Pierrot", 180, 120},
            {"Images/Koyaku/Bell", 180, 120},
            {"Images/Koyaku/Cherry", 180, 120},
            {"Images/Koyaku/Bar", 180, 120},
            {"Images/Koyaku/Seven", 180, 120},
            {"Images/Reel/ReelBase", 200, 360},
            {"Images/Reel/ReelBacking", 540, 360},
            {"Images/Reel/ReelFrame", 540, 360},
            {"Images/Peka/LampOff_0", 260, 130},
            {"Images/Peka/LampOn_0", 260, 130},
            {"Images/Peka/LampOff_1", 260, 130},
            {"Images/Peka/LampOn_1", 260, 130},
            {"Images/Peka/LampOff_2", 260, 130},
            {"Images/Peka/LampOn_2", 260, 130},
            {"Images/Cabinet/StartButton", 200, 200},
            {"Images/Cabinet/StartButtonBaseOn", 240, 240},
            {"Images/Cabinet/StartButtonBaseOff", 240, 240},
            {"Images/Cabinet/AutoOn", 160, 72},
            {"Images/Cabinet/AutoOff", 160, 72},
            {"Images/Cabinet/HighModePlate", 220, 56},
            {"Images/Cabinet/Background", 540, 1200},
            {"Images/Cabinet/Panel", 96, 96},
            {"Images/Cabinet/CounterPanel", 96, 96},
            {"Images/Title/Background", 540, 1200},
            {"Images/Title/Logo", 500, 180},
            {"Images/Loading/Background", 540, 1200},
            {"Images/UI/Button", 96, 96},
            {"Images/UI/ButtonDark", 96, 96},
            {"Images/Dialog/Frame", 128, 128},
            {"Images/Dialog/ButtonPlane", 220, 72},
            {"Images/Dialog/ButtonBorder", 220, 72},
            {"Images/Dialog/ButtonSilver", 220, 72},
            {"Images/Dialog/Close", 72, 72},
            {"Images/Dialog/DialogImg_0", 400, 240},
            {"Images/Dialog/DialogImg_1", 400, 240},
            {"Images/UI/SwitchOn", 120, 56},
            {"Images/UI/SwitchOff", 120, 56},
            {"Images/UI/Star", 40, 40},
            {"Images/UI/MissionComp", 100, 48},
            {"Images/UI/MissionNotComp", 100, 48},
            {"Images/History/PointNone", 28, 14},
            {"Images/History/PointGreen", 28, 14},
            {"Images/History/PointRed", 28, 14},
            {"Images/History/PointOrange", 28, 14},
            {"Images/Color/Clear", 4, 4},
            {"Images/Color/White", 8, 8},
            {"Images/Ads/BannerTop", 540, 84},
            {"Images/Ads/BannerBottom", 540, 84},
            {"Images/Ads/Interstitial", 480, 720},
            {"Images/Ads/Video", 480, 720},
            {"Images/Menu/Shop", 96, 96},
            {"Images/Menu/Mission", 96, 96},
            {"Images/Menu/History", 96, 96},
            {"Images/Menu/Setting", 96, 96},
            {"Images/Backdrop", 960, 540},
        };
        // Icons are square and named by their side: 48 gives "Images/Icon/48" at 48 by 48.
        for (const int size : {48, 64, 128, 192, 256, 512}) {
            p.push_back({"Images/Icon/" + std::to_string(size), size, size});
        }
        // Frames count from 1 to 12, not from 0; the spinner test relies on it when it expects dot
        // frame - 1 to be the brightest.
        for (int frame = 1; frame <= 12; ++frame) {
            p.push_back({"Images/Progress/ProgressGage" + std::to_string(frame), 160, 160});
        }
        // The shop loads one detail picture per service level by the name in
        // its row, and the ads line's locked picture by that name plus "_0".
        for (const std::string& name : shippedDetailPictures()) {
            // Names go in as the rows give them, without removing repeats. When the database
            // cannot be read the loop adds nothing, and only the entries written out here remain.
            p.push_back({"Images/ServiceDetail/" + name, 440, 300});
        }
        // No row is read for this one, so it is added by hand.
        p.push_back({"Images/ServiceDetail/Service9_1_0", 440, 300});
        // Every look the shop sells, by the number its level gives the setting.
        for (const int design : shippedLookDesigns()) {
            // Design 3, for example, would add "Images/Looks/3/Panel" and its two reel pictures.
            // Their sizes match the standard Cabinet/Panel, ReelBacking and ReelFrame above, so a
            // change to one of those belongs here too.
            const std::string folder = "Images/Looks/" + std::to_string(design) + "/";
            p.push_back({folder + "Panel", 96, 96});
            p.push_back({folder + "ReelBacking", 540, 360});
            p.push_back({folder + "ReelFrame", 540, 360});
        }
        return p;
    }();
    return pictures;
}

const std::vector<ExpectedSound>& expectedSounds() {
    // The two numbers are the shortest and longest length in seconds: se_start may last from 0.08
    // to 0.25.
    static const std::vector<ExpectedSound> sounds{
        {"Audio/SE/se_start", 0.08, 0.25},     {"Audio/SE/se_reelspin", 0.4, 0.8},
        {"Audio/SE/se_peka", 0.3, 0.7},        {"Audio/SE/se_big", 2.0, 3.0},
        {"Audio/SE/se_reg", 1.4, 2.2},         {"Audio/SE/se_payout", 0.9, 1.3},
        {"Audio/SE/se_cash", 0.6, 1.0},        {"Audio/SE/se_main", 0.04, 0.12},
        {"Audio/SE/se_ng", 0.2, 0.4},          {"Audio/SE/se_sharara", 0.8, 1.2},
        {"Audio/SE/se_increment", 0.02, 0.06}, {"Audio/BGM/bgm_title", 14.0, 18.0},
        {"Audio/BGM/bgm_main", 14.0, 18.0},    {"Audio/BGM/bgm_big", 7.0, 9.0},
        {"Audio/BGM/bgm_reg", 7.0, 9.0},
    };
    return sounds;
}
