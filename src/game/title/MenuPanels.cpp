/*
 * Shows a panel by activating its own node and closes it by deactivating the parent, so the frame
 * around the panel disappears with it; closing therefore needs a panel that already hangs under a
 * parent.
 */
#include "engine/Node.h"
#include "title/AchievementMenuManager.h"
#include "title/HistoryMenuManager.h"
#include "title/SettingMenuManager.h"
#include "title/ShopMenuManager.h"

namespace lumora::game {

void ShopMenuManager::showThis() {
    node().setActive(true);
}
void ShopMenuManager::closeThis() {
    node().parent()->setActive(false);
}
void ShopMenuManager::tapBuy() {}
void AchievementMenuManager::showThis() {
    node().setActive(true);
}
void AchievementMenuManager::closeThis() {
    node().parent()->setActive(false);
}
void HistoryMenuManager::showThis() {
    node().setActive(true);
}
void HistoryMenuManager::closeThis() {
    node().parent()->setActive(false);
}
void SettingMenuManager::showThis() {
    node().setActive(true);
}
bool SettingMenuManager::checkChangeSetting() {
    return false;
}
void SettingMenuManager::updateChangedSetting() {}
// The argument has no effect here: with either value the parent is hidden at once.
void SettingMenuManager::closeThis(bool) {
    node().parent()->setActive(false);
}

}  // namespace lumora::game
