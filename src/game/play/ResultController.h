#pragma once

#include <span>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Node.h"
#include "main/LocalData.h"
#include "main/MachineRules.h"
#include "main/MainDataController.h"
#include "main/PersonalRecords.h"
#include "play/MainSceneObjects.h"
#include "play/StepChain.h"
#include "services/Services.h"

namespace lumora::game {

class MainSceneManager;

// The result screen: shows the totals of the play being settled, has the
// Settlement close it (gold, high-setting points, history, the saved play
// deleted, the title's event), and counts the gold up before offering the way
// back to the title. It writes nothing itself.
class ResultController : public engine::Component {
  public:
    static constexpr int kGoldStep = 100;
    static constexpr double kCountStartDelay = 0.85;
    static constexpr double kReturnButtonDelay = 0.5;

    ResultController(Services& services, MainSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)), _goldChain(*this) {}

    void awake() override;

    // False when the settlement could not be written: nothing of it was, the
    // panel is hidden again and the play is still the saved one.
    bool dispResult();
    int getMedalDiff(int totalMedalNum);
    int getChangeGold(int medalNum);
    void dispChangeRate();
    // The play's slump graph, small, above the gold.
    void dispSlumpGraph();
    void setTitleEvent();
    void incrementChangeGold(int dispNum, int toNum);
    // A tap during the gold count-up shows the final figure at once; the
    // count then ends as it would have (sound, setting, return button).
    void skipChangeGold();
    void checkToDispOpenSettei();
    // Announces the bests the settled play set; hidden when it set none.
    void dispNewRecords(std::span<const records::NewRecord> newRecords);

    // The exchange rate in tenths of a medal as the label shows it: 56 is
    // "5.6", 70 is "7".
    static std::string formatChangeRate(int changeRate);
    // Seconds between the steps of the gold count-up for a final amount.
    static double goldStepDelay(int toNum);

    engine::Node* txtBigNum = nullptr;
    engine::Node* txtRegNum = nullptr;
    engine::Node* txtTotalGameCount = nullptr;
    engine::Node* txtTotalRange = nullptr;
    engine::Node* txtGetMedalNum = nullptr;
    engine::Node* txtGetMedalNumDiff = nullptr;
    engine::Node* txtLastResultNum = nullptr;
    engine::Node* objOpenSettei = nullptr;
    engine::Node* txtOpenSettei = nullptr;
    engine::Node* txtChangeRate = nullptr;
    engine::Node* txtHighModePoint = nullptr;
    engine::Node* btnReturnTitle = nullptr;
    engine::Node* objNewRecord = nullptr;
    engine::Node* txtNewRecord = nullptr;
    engine::Node* objMainMngr = nullptr;
    int changeGold = 0;

  private:
    Services& _services;
    MainSceneObjectsRef _objects;
    LocalData* _localData = nullptr;
    MainSceneManager* _mainSceneMngr = nullptr;
    MainDataController* _mainDataCtrl = nullptr;
    StepChain _goldChain;
    // From the settlement's success until the count-up's last step.
    bool _goldCounting = false;
    bool _goldSkipped = false;
};

}  // namespace lumora::game
