/*
 * Runs the shop: lists the services as buttons, shows their details and carries out purchases. A
 * tap stores the service in selectService and opens a confirmation; tapBuy() and then purchase()
 * work on that stored service, so the tap has to come first. The player's gold is held in
 * dGameData and read again before it is spent. A purchase writes its changes in one transaction,
 * and the list, the gold and the other follow-ups are brought up to date after it.
 */
#include "title/ShopMenuManager.h"

#include <map>
#include <string>
#include <utility>

#include "base/LocalClock.h"
#include "base/Log.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DSettingAccess.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "global/GlobalData.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/CommonUtil.h"
#include "title/TitleDispController.h"
#include "title/TitleSceneManager.h"
#include "ui/GoldText.h"

namespace lumora::game {
namespace {

using Alert = MAlertAccess::ALERT_TYPE_ENUM;

constexpr int kLanguage = static_cast<int>(GlobalData::LANGUAGE::JP);
// Values of the service-level missions by the line they stand for.
constexpr int kSetteiLevelMissionValue = 1;
constexpr int kChangeRateMissionValue = 2;

// An absent child gives an empty reference, which the methods below test before they use it.
engine::NodeRef childRef(engine::Node& panel, const char* name) {
    engine::Node* node = panel.find(name);
    return node ? node->ref() : engine::NodeRef{};
}

// Skips a label that the button does not have, so a button template may leave some out.
void setLabel(engine::Node& button, const char* child, const std::string& text) {
    if (engine::Node* label = button.find(child)) {
        label->setText(text);
    }
}

bool isType(const MServiceEntity& row, MServiceAccess::SERVICE_TYPE_ENUM type) {
    return row.ServiceType == static_cast<int>(type);
}

}  // namespace

// Finds the nodes the shop works with and leaves a reference or pointer empty where one is
// missing. The service buttons are not wired here, because setServiceButton() makes them anew each
// time.
void ShopMenuManager::awake() {
    engine::Scene& owner = scene();
    if (engine::Node* manager = owner.find("ObjTitleManager")) {
        objTitleMngr = manager->ref();
        _titleSceneMngr = manager->getComponent<TitleSceneManager>();
    }
    if (engine::Node* node = owner.find("Canvas")) {
        canvas = node->ref();
        _titleDispCtrl = node->getComponent<TitleDispController>();
    }
    if (engine::Node* node = owner.find("pnlMenu")) {
        pnlMenu = node->ref();
    }
    engine::Node& panel = node();
    scrlView = childRef(panel, "scrlView");
    scrlViewContent = childRef(panel, "scrlViewContent");
    objServiceDetailDialog = childRef(panel, "objServiceDetailDialog");
    imgServiceDetail = childRef(panel, "imgServiceDetail");
    txtCurrentMoneyShop = childRef(panel, "txtCurrentMoneyShop");
    if (engine::Node* close = panel.find("btnCloseServiceDetail")) {
        close->makeButton().onClick = [this] { closeServiceDetail(); };
    }
    // The list is filled while the panel is still hidden, so the title's idle
    // frames render its texts before the first opening draws them; opening
    // fills it again from the database, finding those texts ready.
    after(0.0, [this] {
        // If the panel was opened before this callback ran, showThis() has filled the list already
        // and a second build would be wasted.
        if (!node().activeInHierarchy()) {
            setServiceButton();
        }
    });
}

void ShopMenuManager::showThis() {
    engine::Node& panel = node();
    panel.position = {};
    // Each opening starts at the top of the list; a purchase keeps the place.
    if (engine::Node* view = scrlView.get()) {
        if (auto* scroll = view->getComponent<engine::ScrollView>()) {
            scroll->setOffset(0.0f);
        }
    }
    // The list is rebuilt before the panel becomes visible, so the old prices are not seen.
    refresh();
    panel.setActive(true);
}

// Brings the whole display in line with the database; called on opening and again after a purchase
// has succeeded, failed or been turned away.
void ShopMenuManager::refresh() {
    setServiceButton();
    setDGameData();
    dispCurrentMoney();
}

// Throws away the old buttons and makes one for each row. Does nothing while the content node or
// the button template is missing.
void ShopMenuManager::setServiceButton() {
    engine::Node* content = scrlViewContent.get();
    if (!content || !btnServicePrfb) {
        return;
    }
    // Counts on destroy() leaving the list of children as it is during the loop; if children
    // dropped out at once, the index would skip over their neighbours.
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        content->child(i).destroy();
    }
    const auto rows =
        _mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO_GROUP);
    // Asked once for the whole list, since the answer is the same for each button and needs a
    // database read.
    const bool setteiLevelComplete = checkSetteiLevelIsMax();
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        const MServiceEntity& row = rows[static_cast<std::size_t>(i)];
        engine::Node& button = scene().adopt(btnServicePrfb(), *content);
        // The number counted from 1 keeps the copies of the template apart by name.
        button.setName(button.name() + std::to_string(i + 1));
        button.scale = {1.0f, 1.0f};
        placeServiceButton(button, i, count);
        // The click handlers run long after the local rows are gone, so they keep copies of the
        // two key numbers and not a reference to the row.
        const int no = row.ServiceNo;
        const int sub = row.ServiceSubNo;
        button.makeButton().onClick = [this, no, sub] { tapService(no, sub); };
        if (engine::Node* detail = button.find("BtnDetail")) {
            detail->makeButton().onClick = [this, no, sub] { dispServiceDetail(no, sub); };
        }
        // A service without names still gets its button and its click handler; its labels just
        // keep the template's texts.
        const auto names = serviceNames(row);
        if (!names) {
            log::debug("ServiceNmからデータ取得に失敗しました");
        }
        if (const auto texts = serviceButtonTexts(row, names, setteiLevelComplete)) {
            setLabel(button, "TxtService", texts->service);
            setLabel(button, "TxtServiceSub", texts->serviceSub);
            setLabel(button, "TxtPrice", texts->price);
        }
    }
    // The same height that placeServiceButton() reckons with, so the first button begins at the
    // upper edge and the last ends at the lower one.
    content->size.y = static_cast<float>(count) * serviceButtonPitch;
}

// The list's own arrangement: one button under the other from the top.
void ShopMenuManager::placeServiceButton(engine::Node& button, int position, int count) const {
    // Positions count from the middle of the content. Three buttons at a pitch of 100 make a
    // height of 300 and stand at 100, 0 and -100.
    const float height = static_cast<float>(count) * serviceButtonPitch;
    button.position = {0.0f,
                       height * 0.5f - serviceButtonPitch * (static_cast<float>(position) + 0.5f)};
}

// Picks the texts without touching the nodes. No names gives no texts; the ad-hiding service stays
// masked until the setting-level line is complete; otherwise the real name and effect are shown,
// with empty text for a missing one.
std::optional<ShopMenuManager::ServiceButtonTexts> ShopMenuManager::serviceButtonTexts(
    const MServiceEntity& service, const std::optional<MServiceNmEntity>& names,
    bool setteiLevelComplete) {
    if (!names) {
        return std::nullopt;
    }
    if (isType(service, SERVICE_TYPE_ENUM::AD_HIDDEN) && !setteiLevelComplete) {
        return ServiceButtonTexts{LOCKED_TEXT, LOCKED_TEXT, NOT_FOR_SALE_TEXT};
    }
    // A negative price means there is nothing left to sell. A price of 0 is still shown as an
    // amount.
    return ServiceButtonTexts{
        names->ServiceNm.value_or(""), names->ServiceEffectText.value_or(""),
        service.ServicePrice < 0 ? SOLD_OUT_TEXT : goldText(service.ServicePrice)};
}

// Without a stored row dGameData is emptied, which makes checkEnoughMoney() refuse a purchase.
void ShopMenuManager::setDGameData() {
    const auto rows =
        _dGameAccs.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::standing());
    if (rows.empty()) {
        log::debug("DGameデータの取得に失敗しました");
        dGameData.reset();
        return;
    }
    dGameData = rows.front();
}

void ShopMenuManager::dispCurrentMoney() {
    engine::Node* label = txtCurrentMoneyShop.get();
    if (!label) {
        return;
    }
    // Reads the row itself and does not use dGameData, so the label does not depend on
    // setDGameData() having run.
    const auto rows =
        _dGameAccs.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::standing());
    label->setText(rows.empty() ? std::string("NO DATA") : goldText(rows.front().CurrentGold));
}

// When the row is not found, selectService keeps the service it held before. purchase() stops on
// the false result.
bool ShopMenuManager::setSelectServiceData(int serviceNo, int serviceSubNo) {
    const auto rows =
        _mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_BY_KEY, serviceNo, serviceSubNo);
    if (rows.empty()) {
        log::debug("サービスデータの取得に失敗しました");
        return false;
    }
    selectService = rows.front();
    return true;
}

std::optional<MServiceNmEntity> ShopMenuManager::serviceNames(const MServiceEntity& service) {
    const auto rows =
        _mServiceNmAccs.selectData(MServiceNmAccess::M_SERVICE_NM_SELECT_BY_KEY, kLanguage,
                                   service.ServiceNo, service.ServiceSubNo);
    if (rows.empty()) {
        return std::nullopt;
    }
    return rows.front();
}

// Goes through the rows in order, so they must come from the lowest level to the highest. An open
// row sets the result to true, and a closed row keeps it only if its price is 0 or less. Open,
// open, then closed at -1 gives true; open, then closed at 5000 gives false. An empty list gives
// false.
bool ShopMenuManager::checkSetteiLevelIsMax(const std::vector<MServiceEntity>& setteiLevelRows) {
    bool complete = false;
    for (const MServiceEntity& row : setteiLevelRows) {
        complete = row.OpenFlg == 1 || (complete && row.ServicePrice <= 0);
    }
    return complete;
}

bool ShopMenuManager::checkSetteiLevelIsMax() {
    return checkSetteiLevelIsMax(
        _mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE,
                                 static_cast<int>(SERVICE_TYPE_ENUM::SETTEI_LEVEL)));
}

// Tells whether the given level is the last one for sale, again with the rows in rising order.
// Take levels 1 to 4 where only the fourth has a price of -1: level 3 gives true, as just the
// unpriced row follows it, while level 2 gives false because level 3 has a price. OpenFlg plays no
// part, so it can be asked before the purchase is written.
bool ShopMenuManager::checkMaxLevelServicePurchased(const std::vector<MServiceEntity>& lineRows,
                                                    int level) {
    bool complete = false;
    for (const MServiceEntity& row : lineRows) {
        complete = row.ServiceSubNo == level || (complete && row.ServicePrice <= 0);
    }
    return complete;
}

bool ShopMenuManager::checkMaxLevelServicePurchased(int serviceNo, int serviceSubNo) {
    return checkMaxLevelServicePurchased(
        _mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO, serviceNo),
        serviceSubNo);
}

int ShopMenuManager::countCompletedLines(const std::vector<MServiceEntity>& allRows) {
    // Per line: has a priced level, and every priced level is bought.
    std::map<int, std::pair<bool, bool>> lines;
    for (const MServiceEntity& row : allRows) {
        // The first row of a line starts it as not priced and all bought; later rows of the same
        // line get that entry back and update it in place.
        auto& [priced, allBought] = lines.try_emplace(row.ServiceNo, false, true).first->second;
        if (row.ServicePrice > 0) {
            priced = true;
            allBought = allBought && row.OpenFlg == 1;
        }
    }
    int completed = 0;
    for (const auto& [line, state] : lines) {
        // A line made up of free rows leaves the first flag false and is not counted, although its
        // second flag is still true.
        completed += state.first && state.second ? 1 : 0;
    }
    return completed;
}

// Leads up to a purchase without making one. A locked ad-hiding service brings an alert, a service
// with nothing left to sell ends after the sound, and the rest get the confirmation dialog.
void ShopMenuManager::tapService(int serviceNo, int serviceSubNo) {
    _services.audio.PlaySE("se_main");
    setSelectServiceData(serviceNo, serviceSubNo);
    if (isType(selectService, SERVICE_TYPE_ENUM::AD_HIDDEN) && !checkSetteiLevelIsMax()) {
        if (_titleSceneMngr) {
            _titleSceneMngr->startAlertEvent(Alert::CANT_PURCHASE);
        }
        return;
    }
    if (checkPurchased()) {
        return;
    }
    if (!_titleDispCtrl) {
        return;
    }
    GlobalData& global = _services.global;
    const auto names = serviceNames(selectService);
    // The name, price and gold are handed over before the dialog is opened. The gold is what
    // setDGameData() last read, or 0 when there is no row.
    global.setReplacementText(names ? names->ServiceNm.value_or("") : std::string(),
                              std::to_string(selectService.ServicePrice),
                              std::to_string(dGameData ? dGameData->CurrentGold : 0));
    _titleDispCtrl->dispDialog(Alert::SHOP_KAKUNIN);
}

// Buys the service held in selectService. This first check answers the player at once; purchase()
// checks again after reading the service anew.
void ShopMenuManager::tapBuy() {
    // The gold shown when the shop opened may have been spent since.
    setDGameData();
    if (checkEnoughMoney()) {
        purchase();
        return;
    }
    _services.audio.PlaySE("se_ng");
    if (_titleDispCtrl) {
        _titleDispCtrl->dispDialog(Alert::SHOP_NOT_ENOUGH_MONEY);
    }
}

bool ShopMenuManager::checkEnoughMoney() const {
    // Gold equal to the price is enough: 500 buys a service at 500. A missing game row counts as
    // not enough.
    return dGameData && dGameData->CurrentGold >= selectService.ServicePrice;
}

bool ShopMenuManager::checkPurchased() const {
    // Looks at the price and not at OpenFlg, matching the sold-out text on the button; a free
    // service does not count as purchased.
    return selectService.ServicePrice < 0;
}

// Checks, writes, then reacts. The sound of success, the analytics and the ad switch wait until
// the commit has worked, because they could not be taken back.
void ShopMenuManager::purchase() {
    // Read again right before writing: a second confirmation of a level that
    // is bought already, or one made with gold spent meanwhile, buys nothing.
    if (!setSelectServiceData(selectService.ServiceNo, selectService.ServiceSubNo) ||
        selectService.OpenFlg != 0 || checkPurchased()) {
        log::debug("購入済みのサービスです: ", selectService.ServiceNo, "-",
                   selectService.ServiceSubNo);
        refresh();
        return;
    }
    setDGameData();
    // Besides guarding the price, this makes sure dGameData holds a row before it is dereferenced
    // for the charge below.
    if (!checkEnoughMoney()) {
        _services.audio.PlaySE("se_ng");
        if (_titleDispCtrl) {
            _titleDispCtrl->dispDialog(Alert::SHOP_NOT_ENOUGH_MONEY);
        }
        return;
    }
    const MServiceEntity bought = selectService;
    const bool completesLine = checkMaxLevelServicePurchased(bought.ServiceNo, bought.ServiceSubNo);

    // The level, the charge and the level's effect are written together, so
    // a failure half-way can neither hand out a level for free nor take the
    // gold for nothing.
    WriteTransaction transaction;
    _mServiceAccs.updateData(MServiceAccess::OPEN_FLG, bought.ServiceNo, bought.ServiceSubNo, 1);
    // The new balance comes from the gold read a moment ago: 1200 with a price of 500 is written
    // as 700.
    _dGameAccs.updateData(DGameAccess::CURRENT_GOLD, dGameData->Idx,
                          dGameData->CurrentGold - bought.ServicePrice);
    DSettingAccess settings;
    // Puts the bought level into the player's settings as well, so it applies without a visit to
    // the settings panel. The mission updates below belong to the same transaction and stand or
    // fall with the purchase.
    switch (static_cast<SERVICE_TYPE_ENUM>(bought.ServiceType)) {
        case SERVICE_TYPE_ENUM::SCREEN_TAP_SPIN:
            settings.updateData(DSettingAccess::TAP_SCREEN_PLAY, DSettingAccess::settings(), 1);
            break;
        case SERVICE_TYPE_ENUM::SETTEI_LEVEL:
            settings.updateData(DSettingAccess::SETTEI_LEVEL, DSettingAccess::settings(),
                                bought.ServiceValue);
            if (completesLine) {
                updateAchievementServiceMax(kSetteiLevelMissionValue);
            }
            break;
        case SERVICE_TYPE_ENUM::CHANGE_RATE:
            settings.updateData(DSettingAccess::CHANGE_RATE, DSettingAccess::settings(),
                                bought.ServiceValue);
            if (completesLine) {
                updateAchievementServiceMax(kChangeRateMissionValue);
            }
            break;
        case SERVICE_TYPE_ENUM::AD_HIDDEN:
            MSystemAccess().updateData(MSystemAccess::AD_HIDDEN_FLG, 1);
            break;
        default:
            break;
    }
    // If the commit fails, the list and the gold are read again, so the screen shows what is
    // stored.
    if (!transaction.commit()) {
        log::debug("サービスの購入に失敗しました: ", bought.ServiceNo, "-", bought.ServiceSubNo);
        _services.audio.PlaySE("se_ng");
        refresh();
        return;
    }
    _services.audio.PlaySE("se_cash");
    refresh();
    if (completesLine) {
        // Sent after the commit, because the count is taken from the stored rows and has to
        // include the level just bought.
        sendServiceLineAnalytics();
    }
    if (isType(bought, SERVICE_TYPE_ENUM::AD_HIDDEN)) {
        afterAdHidden();
    }
}

// Marks the mission for a completed line, picked by val, and takes the first match. Without such a
// mission it does nothing, and the purchase goes on.
void ShopMenuManager::updateAchievementServiceMax(int val) {
    MAchievementAccess missions;
    const auto rows = missions.selectData(
        MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_TYPE_AND_VAL,
        static_cast<int>(MAchievementAccess::ACHIEVE_TYPE::SERVICE_LEVEL_MAX), val);
    if (rows.empty()) {
        return;
    }
    // The clock is read once, so the six parts belong to the same moment even if a minute or a day
    // ends in between.
    const LocalDateTime now = localNow();
    missions.updateCompDT(rows.front().AchievementNo, now.year, now.month, now.day, now.hour,
                          now.minute, now.second, 1);
}

void ShopMenuManager::sendServiceLineAnalytics() {
    _services.analytics.onServiceLineCompleted(
        countCompletedLines(_mServiceAccs.selectData(MServiceAccess::M_SERVICE_SELECT_ALL)));
}

// purchase() has stored the flag by now; this brings the running game in line with it and tells
// the player.
void ShopMenuManager::afterAdHidden() {
    _services.global.adHidden = true;
    _services.common.adHidden();
    if (_titleDispCtrl) {
        _titleDispCtrl->dispDialog(Alert::COMP_AD_HIDDEN);
    }
}

// Opens the detail window and fills it for the given service. It also stores that service in
// selectService, the field the purchase works on. Without names it returns early and leaves the
// picture and sentence as they were.
void ShopMenuManager::dispServiceDetail(int serviceNo, int serviceSubNo) {
    _services.audio.PlaySE("se_main");
    engine::Node* window = objServiceDetailDialog.get();
    if (window) {
        window->position = {};
        window->setActive(true);
    }
    setSelectServiceData(serviceNo, serviceSubNo);
    const auto names = serviceNames(selectService);
    if (!names) {
        log::debug("サービス詳細画像の取得に失敗しました");
        return;
    }
    // The same condition as in the list and in tapService(), so the masked button, the refusal and
    // the locked picture go together.
    const bool locked =
        isType(selectService, SERVICE_TYPE_ENUM::AD_HIDDEN) && !checkSetteiLevelIsMax();
    // A locked service uses the picture with "_0" added to its name: "detail" would become
    // "detail_0".
    const std::string picture = names->ServiceDetailImg.value_or("") + (locked ? "_0" : "");
    if (engine::Node* image = imgServiceDetail.get()) {
        image->setSprite(app().resources().sprite(DETAIL_IMAGE_FOLDER + picture));
    }
    // The locked picture says how to unlock; the sentence would give the service away.
    if (window) {
        setLabel(*window, "txtServiceDetailComment",
                 locked ? std::string() : names->ServiceComment.value_or(""));
    }
}

void ShopMenuManager::closeServiceDetail() {
    if (engine::Node* window = objServiceDetailDialog.get()) {
        window->setActive(false);
    }
}

// Hides the whole menu frame and not just the shop's own panel.
void ShopMenuManager::closeThis() {
    if (engine::Node* frame = pnlMenu.get()) {
        frame->setActive(false);
    }
}

}  // namespace lumora::game
