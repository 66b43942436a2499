#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "dbaccess/access/MServiceNmAccess.h"
#include "dbaccess/entity/MasterRecords.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "engine/Component.h"
#include "engine/NodeRef.h"
#include "engine/Templates.h"
#include "services/Services.h"

namespace lumora::game {

class TitleSceneManager;
class TitleDispController;

// The shop panel of the title's menu frame: one button per service line (its
// lowest level not bought yet), a detail window, the confirmation and the
// purchase, which charges the gold and hands out the level together.
class ShopMenuManager : public engine::Component {
  public:
    explicit ShopMenuManager(Services& services) : _services(services) {}

    using SERVICE_TYPE_ENUM = MServiceAccess::SERVICE_TYPE_ENUM;

    // The three labels of one service button.
    struct ServiceButtonTexts {
        std::string service;
        std::string serviceSub;
        std::string price;
    };

    void awake() override;

    void showThis();
    void tapService(int serviceNo, int serviceSubNo);
    void dispServiceDetail(int serviceNo, int serviceSubNo);
    void closeServiceDetail();
    // The confirmation's answer: buys when the gold is enough.
    void tapBuy();
    void purchase();
    bool checkEnoughMoney() const;
    bool checkPurchased() const;
    void closeThis();

    // The setting-level line is complete: at least one level bought, and
    // every level after the last bought one is the sold-out row (price 0 or
    // less). `setteiLevelRows` ordered by line and level.
    static bool checkSetteiLevelIsMax(const std::vector<MServiceEntity>& setteiLevelRows);
    // Buying `level` completes its line: every later level costs 0 or less.
    // `lineRows` ordered by level.
    static bool checkMaxLevelServicePurchased(const std::vector<MServiceEntity>& lineRows,
                                              int level);
    // Lines whose every priced level is bought.
    static int countCompletedLines(const std::vector<MServiceEntity>& allRows);
    // What a row's button shows; none without a name row (the template's
    // labels stay).
    static std::optional<ServiceButtonTexts> serviceButtonTexts(
        const MServiceEntity& service, const std::optional<MServiceNmEntity>& names,
        bool setteiLevelComplete);

    static constexpr const char* LOCKED_TEXT = "?????????";
    static constexpr const char* NOT_FOR_SALE_TEXT = "NOT FOR SALE";
    static constexpr const char* SOLD_OUT_TEXT = "SOLD OUT";
    static constexpr const char* DETAIL_IMAGE_FOLDER = "Images/ServiceDetail/";

    engine::NodeRef objTitleMngr;
    engine::NodeRef canvas;
    engine::NodeRef pnlMenu;
    engine::NodeRef scrlView;
    engine::NodeRef scrlViewContent;
    engine::NodeRef objServiceDetailDialog;
    engine::NodeRef imgServiceDetail;
    engine::NodeRef txtCurrentMoneyShop;
    // Builds one service button; set with the layout.
    engine::TemplateFactory btnServicePrfb;
    // Height of one button in the list, with its gap; set with the layout.
    float serviceButtonPitch = 120.0f;

    // The player's record (D_Game row 1); empty when the row is missing.
    std::optional<DGameEntity> dGameData;
    MServiceEntity selectService;

  private:
    // The list, the player's record and the gold, as the database has them.
    void refresh();
    void setServiceButton();
    void placeServiceButton(engine::Node& button, int position, int count) const;
    void setDGameData();
    void dispCurrentMoney();
    bool setSelectServiceData(int serviceNo, int serviceSubNo);
    std::optional<MServiceNmEntity> serviceNames(const MServiceEntity& service);
    bool checkSetteiLevelIsMax();
    bool checkMaxLevelServicePurchased(int serviceNo, int serviceSubNo);
    // Completes the service-level mission of `val` with the purchase (inside
    // its transaction), when the master data has one.
    void updateAchievementServiceMax(int val);
    void sendServiceLineAnalytics();
    void afterAdHidden();

    Services& _services;
    TitleSceneManager* _titleSceneMngr = nullptr;
    TitleDispController* _titleDispCtrl = nullptr;
    DGameAccess _dGameAccs;
    MServiceAccess _mServiceAccs;
    MServiceNmAccess _mServiceNmAccs;
};

}  // namespace lumora::game
