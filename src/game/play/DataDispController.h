#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Node.h"
#include "main/LocalData.h"
#include "play/MainSceneObjects.h"
#include "play/StepChain.h"
#include "services/Services.h"

namespace lumora::game {

class MainSceneManager;

// The counter panel: bonus counts, games, probability, remaining games,
// credit, medal difference, payout, auto-play games and the grape counter,
// with the two count-ups (the lent starting medals and the payout), which
// call the play cycle back when they end.
class DataDispController : public engine::Component {
  public:
    static constexpr int kMedalLendStep = 5;
    static constexpr double kMedalLendDelay = 0.015;
    static constexpr double kPayOutDelay = 0.008;
    static constexpr double kBonusPayOutDelay = 0.01;
    static constexpr int kPayOutSoundEvery = 110;

    DataDispController(Services& services, MainSceneObjectsRef objects)
        : _services(services),
          _objects(std::move(objects)),
          _medalChain(*this),
          _payOutChain(*this) {}

    void awake() override;

    void dispBBNum(int num);
    void dispRBNum(int num);
    void dispGameCountNum(int num);
    void dispTotalGameCountNum(int num);
    void dispKakuritsu(int num);
    void dispRemainingGameCount(int num);
    void dispCurrentMedal(int num);
    void dispMedalDiff(int outNum, int inNum);
    void dispPayOutNum(int num);
    // Told every figure the PAYOUT counter shows, as it is shown, so another
    // display of it (the bonus's GET plate) never lags a frame behind.
    std::function<void(int)> onPayOutShown;
    void dispAutoPlayCountNum(int num);
    void dispBudoCountObject(bool isDisp);
    void dispBudoCount(int num);
    void dispDataAll(int bbNum, int rbNum, int gameCountNum, int totalGameCountNum);
    void incrementCurrentMedalNum(int dispNum, int toNum);
    void incrementPayOutNum(int dispNum, int toNum, int incrementVal, int incrementCount,
                            bool isBonusPayOut);

    engine::Node* txtBB = nullptr;
    engine::Node* txtRB = nullptr;
    engine::Node* txtGameCount = nullptr;
    engine::Node* txtTotalGameCount = nullptr;
    engine::Node* txtRange = nullptr;
    engine::Node* txtRemainingGameCount = nullptr;
    engine::Node* txtCurrentMedal = nullptr;
    engine::Node* txtMedalDiff = nullptr;
    engine::Node* txtPayOutNum = nullptr;
    engine::Node* txtAutoPlay = nullptr;
    engine::Node* objBudoCount = nullptr;
    engine::Node* txtBudoCount = nullptr;
    engine::Node* objMainManager = nullptr;

  private:
    Services& _services;
    MainSceneObjectsRef _objects;
    MainSceneManager* _mainSceneMngr = nullptr;
    LocalData* _localData = nullptr;
    StepChain _medalChain;
    StepChain _payOutChain;
};

// Writes a label's text; nothing for a missing label.
void setLabelText(engine::Node* label, const std::string& text);

}  // namespace lumora::game
