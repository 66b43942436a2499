/*
 * Runs the title scene's flow between the database, the shared GlobalData and the dialog. awake()
 * finds the components, makes sure the player's row exists and applies the sound setting; start()
 * then merges finished missions and picks the alert that greets the player. An alert goes through
 * startAlertEvent(), which loads its row into global.mAlertEntity and shows the dialog at once or
 * after a progress overlay. The dialog's answer comes back through TitleTapManager, which calls
 * methods here such as continueGame() and sceneChangeToGame(). The outcome of a video arrives as
 * flags in GlobalData, which update() polls. Database writes made here run inside
 * WriteTransaction, and a refused one is logged without stopping the flow.
 */
#include "title/TitleSceneManager.h"

#include <string>

#include "base/LocalClock.h"
#include "base/Log.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/DSettingAccess.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "global/GlobalData.h"
#include "main/MachineRules.h"
#include "services/AudioManager.h"
#include "services/CommonUtil.h"
#include "title/TitleDispController.h"
#include "util/AchievementCheckUtil.h"
#include "util/PendingAchievements.h"

namespace lumora::game {
namespace {

// The title's own writes are told only in the log when refused: nothing of
// them is written then, and the next visit to the title tries again.
void noteRefused(const WriteResult& result, const char* what) {
    if (!result) {
        log::warn(what, " was not written: ", result.reason());
    }
}

}  // namespace

// Takes its nodes and components from the objects looked up when the scene was built. The
// component pointers may be null, so the methods that use them check first and do nothing without
// them.
void TitleSceneManager::awake() {
    const TitleSceneObjects& objects = *_objects;
    canvas = objects.canvas.ref();
    _titleDispCtrl = objects.canvas.getComponent<TitleDispController>();
    pnlMenu = objects.pnlMenu.ref();
    _menuCtrl = objects.pnlMenu.getComponent<MenuController>();
    // One finger only is the engine's input model; the title runs windowed.
    app().setFullscreen(false);
    checkToInitDGameData();
    setSoundSettingData();
    // A 3:4 screen or the removal bought: no banners and no title events
    // after a play. A later change of shape decides again.
    const engine::Screen& screen = app().screen();
    if (!_services.common.fitBanners(
            CommonUtil::getScreenAspectRatio(screen.pixelWidth(), screen.pixelHeight()))) {
        _services.global.adHidden = true;
    }
}

// Creates the player's standing row by copying the shipped template row. An existing row is left
// alone, so this has an effect only while the row is missing.
void TitleSceneManager::checkToInitDGameData() {
    DGameAccess access;
    if (access.checkDataExist(DGameAccess::standing())) {
        return;
    }
    const auto rows =
        access.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::shippedTemplate());
    if (rows.empty()) {
        log::debug("登録用の初期データが存在しませんでした");
        return;
    }
    DGameEntity player = rows.front();
    // The copy gets the standing key before the insert; with the template's own key it would not
    // become the row that the check above looks for.
    player.Idx = DGameAccess::standing();
    noteRefused(WriteTransaction::run([&] { access.insertData(player); }), "the player's row");
}

// Copies the stored sound switch into the audio flags and then starts or fades the music to match.
// It runs at awake() and again after the player confirms changed settings. Without a settings row
// the flags keep their values and no music is asked for.
void TitleSceneManager::setSoundSettingData() {
    const auto rows = DSettingAccess().selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY,
                                                  DSettingAccess::settings());
    if (rows.empty()) {
        return;
    }
    // One column drives both flags: 0 turns music and effects off together, and another value
    // turns both on.
    const bool on = rows.front().SoundEffect != 0;
    _services.audio.playBgmFlg = on;
    _services.audio.playSeFlg = on;
    playTitleMusic();
}

void TitleSceneManager::playTitleMusic() {
    AudioManager& audio = _services.audio;
    // The switch only blocks new requests; a track already playing is
    // faded out, or turning the sound off would leave the music on.
    if (audio.playBgmFlg) {
        audio.PlayBGM("bgm_title", AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    } else {
        audio.FadeOutBGM(AudioManager::BGM_FADE_SPEED_RATE_HIGH);
    }
}

void TitleSceneManager::start() {
    GlobalData& global = _services.global;
    log::debug("Language = ", global.language == GlobalData::LANGUAGE::JP ? "JP" : "NONE");
    // Every start merges, not only one after a result in this run: a player
    // who closed the game on the result screen (or an older build that left
    // completions pending) gets the rewards now.
    updateMAchievement();
    // Cleared whether or not the merge went through. A refused merge is not lost by this, since
    // start() merges without looking at the flag.
    global.mAchievementUpdateFlg = false;
    // Told before anything else: what the player sees next is the restored copy.
    if (!global.restoredDamagedFile.empty()) {
        // The name on two lines, its date on the second, to fit the frame.
        const std::string& kept = global.restoredDamagedFile;
        // Splits just after the marker, which is 8 characters long. For "game.damaged-17" rfind
        // gives 5 and the cut is 13, so the lines are "game.damaged-" and "17". Without the marker
        // the cut is the full length and the second line is empty.
        const std::size_t date = kept.rfind("damaged-");
        const std::size_t cut = date == std::string::npos ? kept.size() : date + 8;
        global.setReplacementText(kept.substr(0, cut), kept.substr(cut), "");
        // kept refers to this same string, so it may be cleared only after both substrings are
        // taken. Clearing it also keeps the notice from showing again at the next start.
        global.restoredDamagedFile.clear();
        startAlertEvent(ALERT_TYPE_ENUM::DATA_RESTORED);
        // The continue offer or return event is put off, not dropped: the notice's button calls
        // offerContinueOrReturnEvent() once the notice is hidden.
        return;
    }
    offerContinueOrReturnEvent();
}

// A saved play comes before the return event, so at most one alert is started here. The offer
// leaves isContinue alone; continueGame() sets it if the player accepts.
void TitleSceneManager::offerContinueOrReturnEvent() {
    GlobalData& global = _services.global;
    if (DGameAccess().checkDataExist(DGameAccess::savedPlay())) {
        startAlertEvent(ALERT_TYPE_ENUM::CONTINUE);
        return;
    }
    global.isContinue = false;
    switch (global.returnTitleEvent) {
        case GlobalData::RETURN_TITLE_EVENT::AD_INTERSTITIAL:
            startAlertEvent(ALERT_TYPE_ENUM::AD_INTERSTITIAL);
            break;
        case GlobalData::RETURN_TITLE_EVENT::PLEASE_REVIEW:
            // The flag is written when the request is about to be shown, whatever the player then
            // answers.
            noteRefused(WriteTransaction::run(
                            [this] { _mSysAccs.updateData(MSystemAccess::REVIEW_FLG, 1); }),
                        "the review flag");
            startAlertEvent(ALERT_TYPE_ENUM::PLEASE_REVIEW);
            break;
        case GlobalData::RETURN_TITLE_EVENT::MISSION_OPEN:
            startAlertEvent(ALERT_TYPE_ENUM::OPEN_MISSION);
            break;
        case GlobalData::RETURN_TITLE_EVENT::HISTORY_OPEN:
            startAlertEvent(ALERT_TYPE_ENUM::OPEN_HISTORY);
            break;
        default:
            break;
    }
}

// Picks up the result of a video from the flags in GlobalData, once per frame, and hands it to the
// matching handler.
void TitleSceneManager::update(float) {
    GlobalData& global = _services.global;
    if (global.compMovieAd) {
        // Lowered before the handler runs, so that one finished video is paid for and rewarded
        // once and not again on the next frame.
        global.compMovieAd = false;
        playAdMovieAfter();
    }
    if (global.failedMovieAd) {
        global.failedMovieAd = false;
        playAdMovieFailedAfter();
    }
}

void TitleSceneManager::updateMAchievement() {
    if (!mergePendingAchievements()) {
        log::warn("achievements: completed missions stay pending, the merge was refused");
    }
}

// Loads the alert's row into global.mAlertEntity, which also tells the dialog buttons what they
// answer. Texts for the markers must be set with setReplacementText() before this call, because a
// row with ProgressType 0 shows its dialog at once. Other rows show it from progressAfter().
void TitleSceneManager::startAlertEvent(ALERT_TYPE_ENUM alertType) {
    GlobalData& global = _services.global;
    global.setAlertEntity(alertType);
    const MAlertEntity& row = global.mAlertEntity;
    if (row.ProgressType == 0) {
        if (_titleDispCtrl) {
            _titleDispCtrl->dispDialog(alertType);
        }
        return;
    }
    instantiateProgress(ProgressManager::CALLING_SCENE::NONE, row.ProgressType, row.ProgressWait);
}

// The calling scene is ignored, and the overlay is told TITLE whatever the caller passes. Without
// a canvas no overlay is made and the alert's dialog does not follow.
void TitleSceneManager::instantiateProgress(ProgressManager::CALLING_SCENE, int progressType,
                                            int waitVal) {
    engine::Node* parent = canvas.get();
    if (!parent) {
        return;
    }
    engine::Node& overlay = app().instantiate(ProgressManager::TEMPLATE_NAME, *parent);
    overlay.position = {};
    if (auto* progress = overlay.getComponent<ProgressManager>()) {
        progress->setParam(ProgressManager::CALLING_SCENE::TITLE, progressType, waitVal);
        // Set before startProgress(), so that the callback is in place whenever the progress ends.
        progress->onComplete = [this] { progressAfter(); };
        progress->startProgress();
    }
}

// Takes the alert type back from global.mAlertEntity, not from the overlay. Loading another alert
// while the overlay runs would therefore change which dialog appears at its end.
void TitleSceneManager::progressAfter() {
    if (_titleDispCtrl) {
        _titleDispCtrl->dispDialog(
            static_cast<ALERT_TYPE_ENUM>(_services.global.mAlertEntity.AlertType));
    }
    log::debug("プログレスバーの表示が完了しました");
}

// The video is offered when the player's points cover its cost, a balance equal to the cost
// included. A missing row counts as not enough.
bool TitleSceneManager::checkDispAdMovieDialog() {
    const auto rows =
        DGameAccess().selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::standing());
    return !rows.empty() && rows.front().SetteiHighPoint >= rules::kVideoSetteiHighCost;
}

// With true, the load may be held back by the offer of a video. The answers to that offer must
// come back with false, or the same offer would be made again.
void TitleSceneManager::sceneChangeToGame(bool checkAdMovieAnnounce) {
    GlobalData& global = _services.global;
    if (checkAdMovieAnnounce && checkDispAdMovieDialog()) {
        const auto rows =
            DGameAccess().selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::standing());
        if (!rows.empty()) {
            // The first replacement is the cost and the second the player's balance, set before
            // the alert is started.
            global.setReplacementText(std::to_string(rules::kVideoSetteiHighCost),
                                      std::to_string(rows.front().SetteiHighPoint), "");
        }
        startAlertEvent(ALERT_TYPE_ENUM::AD_MOVIE_ANNOUNCE);
        return;
    }
    // The scene loaded here is MiddleScene; the play scene is named in nextScene, which must be
    // set before the load.
    global.nextScene = GlobalData::SCENE::MAIN;
    app().loadScene("MiddleScene");
}

void TitleSceneManager::continueGame() {
    _services.audio.PlaySE("se_reelspin");
    // Marks the play as continued before the scene change. Passing false below skips the video
    // offer, so a continued play goes straight on.
    _services.global.isContinue = true;
    sceneChangeToGame(false);
}

void TitleSceneManager::showTitleMenu(MenuController::TITLE_MENU titleMenu) {
    if (_menuCtrl) {
        _menuCtrl->showMenu(titleMenu);
    }
}

void TitleSceneManager::playAdMovieAfter() {
    GlobalData& global = _services.global;
    // Set outside the transaction, so the reward stands even when the write below is refused and
    // logged.
    global.isSetteiHighByMovieAdReward = true;
    // The points the video cost, the count of videos and the mission that
    // count completes land together.
    noteRefused(WriteTransaction::run([this] {
                    DGameAccess game;
                    // The balance is read inside the same transaction that lowers it. A balance of
                    // 250 and a cost of 100, for example, would write 150.
                    const auto rows =
                        game.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::standing());
                    if (!rows.empty()) {
                        game.updateData(DGameAccess::SETTEI_HIGH_POINT, DGameAccess::standing(),
                                        rows.front().SetteiHighPoint - rules::kVideoSetteiHighCost);
                    }
                    // Counted before the check, because checkToUpdateViewAdMovie() reads the count
                    // back from the lifetime history row.
                    _services.common.addViewMovieCount();
                    checkToUpdateViewAdMovie();
                }),
                "the video's cost and count");
    global.setReplacementText(std::to_string(rules::kVideoSetteiHighMedals),
                              std::to_string(rules::kVideoSetteiHighAutoGames), "");
    startAlertEvent(ALERT_TYPE_ENUM::VIEW_MOVIE_COMP_TITLE);
}

// Marks the mission completed by the number of videos watched, if there is one. It opens no
// transaction of its own and relies on the one in playAdMovieAfter().
void TitleSceneManager::checkToUpdateViewAdMovie() {
    const auto rows = DHistoryAccess().selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY,
                                                  DHistoryAccess::lifetime());
    if (rows.empty()) {
        return;
    }
    const int number = _services.achievements.checkAchievement(
        MAchievementAccess::ACHIEVE_TYPE::VIEW_AD_MOVIE, rows.front().ViewAdMovieCount);
    // Both 0 and -1 mean that there is no mission to mark, so nothing is written.
    if (number == 0 || number == -1) {
        return;
    }
    // The clock is read once, so the six parts stored belong to the same moment.
    const LocalDateTime now = localNow();
    MAchievementAccess().updateCompDT(number, now.year, now.month, now.day, now.hour, now.minute,
                                      now.second, 1);
}

void TitleSceneManager::playAdMovieFailedAfter() {
    // Shown directly: a failed video needs no progress overlay.
    if (_titleDispCtrl) {
        _titleDispCtrl->dispDialog(ALERT_TYPE_ENUM::VIEW_MOVIE_FAILED_TITLE);
    }
}

void TitleSceneManager::playMainSE() {
    _services.audio.PlaySE("se_main");
}

void TitleSceneManager::playGameStartSE() {
    _services.audio.PlaySE("se_reelspin");
}

// Runs the operation of a debug button; the numbers match TitleSceneObjects::kDebugNumbers. A
// number without a case does nothing.
void TitleSceneManager::debug(int debugNum) {
    DGameAccess game;
    // Runs one operation's writes as a single transaction, so a refusal leaves none of them half
    // done.
    const auto together = [](const auto& writes) {
        noteRefused(WriteTransaction::run(writes), "the debug change");
    };
    switch (debugNum) {
        case 1:
            together([&] {
                game.updateData(DGameAccess::CURRENT_GOLD, DGameAccess::standing(), 9999999);
                game.updateData(DGameAccess::SETTEI_HIGH_POINT, DGameAccess::standing(), 10000);
            });
            break;
        case 2:
            together([] {
                DAchievementAccess().deleteDataAll();
                MAchievementAccess().updateInitAll();
            });
            break;
        case 4:
            together([] {
                DHistoryAccess history;
                const auto rows = history.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY,
                                                     DHistoryAccess::lifetime());
                if (!rows.empty()) {
                    history.updateData(DHistoryAccess::TOTAL_GANE_COUNT, DHistoryAccess::lifetime(),
                                       rows.front().TotalGameCount + 1000);
                }
            });
            break;
        case 5:
            startAlertEvent(ALERT_TYPE_ENUM::AD_INTERSTITIAL);
            break;
        case 6:
            startAlertEvent(ALERT_TYPE_ENUM::AD_MOVIE_TITLE);
            break;
        case 7:
            // Puts the player back to the beginning: the standing row is overwritten from the
            // template, the lifetime history is emptied, and missions and services return to their
            // initial state. All of it shares one transaction, so old and new progress cannot be
            // mixed.
            together([&] {
                const auto templateRow = game.selectData(DGameAccess::D_GAME_SELECT_BY_KEY,
                                                         DGameAccess::shippedTemplate());
                if (!templateRow.empty()) {
                    DGameEntity player = templateRow.front();
                    // Without the standing key the update would be aimed at the template row
                    // instead of the player's.
                    player.Idx = DGameAccess::standing();
                    game.updateDataAll(player);
                }
                DHistoryEntity empty{};
                empty.Idx = DHistoryAccess::lifetime();
                DHistoryAccess().updateDataAll(empty);
                MAchievementAccess().updateInitAll();
                DAchievementAccess().deleteDataAll();
                MServiceAccess().updateInitAll();
            });
            break;
        case 8:
            _services.common.OnShare();
            break;
        case 9:
            startAlertEvent(ALERT_TYPE_ENUM::PLEASE_REVIEW);
            break;
        default:
            break;
    }
}

}  // namespace lumora::game
