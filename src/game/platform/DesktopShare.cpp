#include "platform/DesktopShare.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "base/LocalClock.h"
#include "base/Log.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "ui/Widgets.h"

namespace lumora::game {

DesktopShare::DesktopShare(engine::App& app, std::filesystem::path picturesFolder)
    : _app(app), _picturesFolder(std::move(picturesFolder)) {}

void DesktopShare::share(const std::string& text, const std::string& link,
                         const std::filesystem::path& image) {
    const LocalDateTime now = localNow();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "LUMORA-%04d%02d%02d-%02d%02d%02d.png", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    std::error_code ec;
    std::filesystem::create_directories(_picturesFolder, ec);
    const std::filesystem::path copy = _picturesFolder / stamp;
    std::filesystem::copy_file(image, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        log::error("the shared picture could not be saved: ", copy.string(), ": ", ec.message());
        showNotice("画像を保存できませんでした");
        return;
    }
    _app.platform().setClipboardText(text + link);
    log::debug("shared picture saved: ", copy.string());
    // One short line: the file's name is enough to find it in the pictures
    // folder, and a whole path would not fit.
    showNotice("保存しました: " + copy.filename().string());
}

void DesktopShare::showNotice(const std::string& message) {
    engine::Node& overlay = _app.persistent().root();
    if (engine::Node* old = overlay.findChild("objShareNotice")) {
        old->destroy();
    }
    engine::Node& notice =
        ui::image(overlay, "objShareNotice", engine::Sprite{}, {0.0f, -200.0f}, {500.0f, 48.0f});
    notice.color = {0.05f, 0.05f, 0.1f, 0.88f};
    ui::text(notice, "txtShareNotice", message, {}, {480.0f, 40.0f}, {.fontSize = 20.0f});
    _app.tweens().play(engine::Tween::sequence()
                           .appendInterval(2.5)
                           .append(engine::Tween::groupAlpha(notice, 0.0f, 0.5))
                           .onComplete([ref = notice.ref()] {
                               if (engine::Node* node = ref.get()) {
                                   node->destroy();
                               }
                           }));
}

}  // namespace lumora::game
