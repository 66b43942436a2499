#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "ui/SceneObjects.h"

namespace lumora::engine {
class Scene;
}

namespace lumora::game {

// The objects of the play scene that its controllers use, looked up once
// when the scene is built and handed to each controller. Every one is there:
// a missing one is reported by SceneObjects, and a stand-in takes its place.
// The names are the ones the scripts and tests address.
struct MainSceneObjects {
    explicit MainSceneObjects(const engine::Scene& scene) : lookup(scene) {}
    MainSceneObjects(const MainSceneObjects&) = delete;
    MainSceneObjects& operator=(const MainSceneObjects&) = delete;

    // First, so that it is built before the references below and owns their
    // stand-ins for as long as they live.
    SceneObjects lookup;

    engine::Node& canvas = lookup.node("Canvas");
    engine::Node& objMainManager = lookup.node("ObjMainManager");

    // Header, footer and cabinet.
    engine::Node& pnlHeader = lookup.node("pnlHeader");
    engine::Node& pnlFotter = lookup.node("pnlFotter");
    engine::Node& imgCabinetFlash = lookup.node("imgCabinetFlash");
    engine::Node& imgCabinetBody = lookup.node("imgCabinetBody");
    engine::Node& imgPekaLamp = lookup.node("imgPekaLamp");
    engine::Node& imgHighModePlate = lookup.node("imgHighModePlate");
    engine::Node& imgStartButtonBase = lookup.node("imgStartButtonBase");
    engine::Node& btnStart = lookup.node("btnStart");
    engine::Node& btnScreenStart = lookup.node("btnScreenStart");
    engine::Node& btnAutoPlay = lookup.node("btnAutoPlay");
    engine::Node& btnExit = lookup.node("btnExit");
    engine::Node& btnKaiseki = lookup.node("btnKaiseki");
    engine::Node& btnData = lookup.node("btnData");
    engine::Node& btnShare = lookup.node("btnShare");

    // Reels.
    engine::Node& imgReelL = lookup.node("imgReelL");
    engine::Node& imgReelC = lookup.node("imgReelC");
    engine::Node& imgReelR = lookup.node("imgReelR");
    engine::Node& imgSpinReelL = lookup.node("imgSpinReelL");
    engine::Node& imgSpinReelC = lookup.node("imgSpinReelC");
    engine::Node& imgSpinReelR = lookup.node("imgSpinReelR");
    engine::Node& imgReelBacking = lookup.node("imgReelBacking");
    engine::Node& imgReelFrame = lookup.node("imgReelFrame");
    engine::Node& objKoyakuReel = lookup.node("objKoyakuReel");
    engine::Node& imgKoyakuReelL_Base = lookup.node("imgKoyakuReelL_Base");
    engine::Node& imgKoyakuReelC_Base = lookup.node("imgKoyakuReelC_Base");
    engine::Node& imgKoyakuReelR_Base = lookup.node("imgKoyakuReelR_Base");
    engine::Node& imgKoyakuL = lookup.node("imgKoyakuL");
    engine::Node& imgKoyakuC = lookup.node("imgKoyakuC");
    engine::Node& imgKoyakuR = lookup.node("imgKoyakuR");
    engine::Node& imgKoyakuL2 = lookup.node("imgKoyakuL2");
    engine::Node& imgKoyakuC2 = lookup.node("imgKoyakuC2");
    engine::Node& imgKoyakuR2 = lookup.node("imgKoyakuR2");
    engine::Node& imgSpinReelL_Base = lookup.node("imgSpinReelL_Base");
    engine::Node& imgSpinReelC_Base = lookup.node("imgSpinReelC_Base");
    engine::Node& imgSpinReelR_Base = lookup.node("imgSpinReelR_Base");

    // Counter panel and bonus history.
    engine::Node& txtBB = lookup.node("txtBB");
    engine::Node& txtRB = lookup.node("txtRB");
    engine::Node& txtGameCount = lookup.node("txtGameCount");
    engine::Node& txtTotalGameCount = lookup.node("txtTotalGameCount");
    engine::Node& txtRange = lookup.node("txtRange");
    engine::Node& txtRemainingGameCount = lookup.node("txtRemainingGameCount");
    engine::Node& txtCurrentMedal = lookup.node("txtCurrentMedal");
    engine::Node& txtMedalDiff = lookup.node("txtMedalDiff");
    engine::Node& txtPayOutNum = lookup.node("txtPayOutNum");
    engine::Node& txtAutoPlay = lookup.node("txtAutoPlay");
    engine::Node& objBudoCount = lookup.node("objBudoCount");
    engine::Node& txtBudoCount = lookup.node("txtBudoCount");
    engine::Node& objBonusHistory = lookup.node("objBonusHistory");
    static constexpr std::size_t kHistorySlots = 9;
    std::array<engine::Node*, kHistorySlots> objHistory = numbered<kHistorySlots>("objHistory_", 0);
    std::array<engine::Node*, kHistorySlots> imgHitory_Bottom =
        numbered<kHistorySlots>("imgHitory_Bottom_", 1);

    // The bonus, its guide and the mission banner.
    engine::Node& txtBonusLetter = lookup.node("txtBonusLetter");
    engine::Node& objBonusPayOut = lookup.node("objBonusPayOut");
    engine::Node& txtBonusPayOut = lookup.node("txtBonusPayOut");
    engine::Node& objChain = lookup.node("objChain");
    engine::Node& txtChain = lookup.node("txtChain");
    engine::Node& txtBonusPush = lookup.node("txtBonusPush");
    engine::Node& txtBonusStopsLeft = lookup.node("txtBonusStopsLeft");
    engine::Node& objLampHelp = lookup.node("objLampHelp");
    engine::Node& objAchievement = lookup.node("objAchievement");
    engine::Node& txtAchievement = lookup.node("txtAchievement");

    // The dialog.
    engine::Node& objDialog = lookup.node("objDialog");
    engine::Node& btnDialogA1 = lookup.node("btnDialogA1");
    engine::Node& btnDialogB1 = lookup.node("btnDialogB1");
    engine::Node& btnDialogB2 = lookup.node("btnDialogB2");
    engine::Node& btnDialogClose = lookup.node("btnDialogClose");

    // The result panel. Its game count is named apart from the counter
    // panel's, so that a name always means one object of the scene.
    engine::Node& pnlResult = lookup.node("pnlResult");
    engine::Node& txtBigNum = lookup.node("txtBigNum");
    engine::Node& txtRegNum = lookup.node("txtRegNum");
    engine::Node& txtResultTotalGameCount = lookup.node("txtResultTotalGameCount");
    engine::Node& txtTotalRange = lookup.node("txtTotalRange");
    engine::Node& txtGetMedalNum = lookup.node("txtGetMedalNum");
    engine::Node& txtGetMedalNumDiff = lookup.node("txtGetMedalNumDiff");
    engine::Node& txtLastResultNum = lookup.node("txtLastResultNum");
    engine::Node& objOpenSettei = lookup.node("objOpenSettei");
    engine::Node& txtOpenSettei = lookup.node("txtOpenSettei");
    engine::Node& txtChangeRate = lookup.node("txtChangeRate");
    engine::Node& txtHighModePoint = lookup.node("txtHighModePoint");
    engine::Node& btnReturnTitle = lookup.node("btnReturnTitle");
    engine::Node& objNewRecord = lookup.node("objNewRecord");
    engine::Node& txtNewRecord = lookup.node("txtNewRecord");
    engine::Node& btnSkipChangeGold = lookup.node("btnSkipChangeGold");
    engine::Node& objResultGraph = lookup.node("objResultGraph");
    engine::Node& imgResultFrame = lookup.node("imgResultFrame");

    // The data panel.
    engine::Node& pnlData = lookup.node("pnlData");

    // The debug panel; its opener exists in debug builds only.
    engine::Node& objDebug = lookup.node("objDebug");
    static constexpr std::size_t kDebugButtons = 9;
    std::array<engine::Node*, kDebugButtons> btnDebug0 = numbered<kDebugButtons>("btnDebug0", 1);
    engine::Node* btnDebug = lookup.optional("btnDebug");

  private:
    // The objects named prefix + first, prefix + (first + 1), ...
    template <std::size_t N>
    std::array<engine::Node*, N> numbered(std::string_view prefix, int first) {
        std::array<engine::Node*, N> nodes{};
        for (std::size_t i = 0; i < N; ++i) {
            nodes[i] =
                &lookup.node(std::string(prefix) + std::to_string(first + static_cast<int>(i)));
        }
        return nodes;
    }
};

using MainSceneObjectsRef = std::shared_ptr<const MainSceneObjects>;

}  // namespace lumora::game
