/*
 * Shares a picture on the desktop by saving a copy under a time-stamped name, putting the text and
 * link on the clipboard and reporting the result in a short overlay notice. share() drives it all:
 * the copy comes first, and the clipboard is touched only once the copy has succeeded.
 * folderForNotice() shortens the folder for display and never alters the path used for saving.
 * Notices live in the app's persistent scene and remove themselves, with one replacing another
 * that is still up.
 */
#include "platform/DesktopShare.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "base/LocalClock.h"
#include "base/Log.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "ui/Widgets.h"

namespace lumora::game {

// Without HOME the path is empty, and folderForNotice() then leaves out the "~" shortening.
std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? std::filesystem::path(home) : std::filesystem::path();
}

std::string folderForNotice(const std::filesystem::path& folder,
                            const std::filesystem::path& home) {
    // Resolves "." and ".." by text alone, without reading the disk, and drops a trailing slash so
    // that both paths compare equal; a lone "/" is kept.
    const auto plain = [](const std::filesystem::path& path) {
        std::string text = path.lexically_normal().string();
        if (text.size() > 1 && text.back() == '/') {
            text.pop_back();
        }
        return text;
    };
    std::string text = plain(folder);
    const std::string homeText = plain(home);
    // The size test keeps an empty home or "/" from matching. The added "/" makes the match end at
    // a folder name: with home "/home/a", "/home/a/Pictures" becomes "~/Pictures" while "/home/ab"
    // stays whole.
    if (homeText.size() > 1 && (text == homeText || text.rfind(homeText + "/", 0) == 0)) {
        text = "~" + text.substr(homeText.size());
    }
    // Measured in half-width columns (a Japanese character takes two); the
    // end of a long path says most, so its start gives way.
    std::size_t columns = 0;
    for (std::size_t i = text.size(); i > 0; --i) {
        const auto byte = static_cast<unsigned char>(text[i - 1]);
        // Walking backwards through UTF-8, continuation bytes are passed over so that each
        // character is counted once, at its lead byte.
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        columns += byte < 0x80 ? 1 : 2;
        if (columns > kNoticeFolderColumns) {
            // The character whose lead byte is at i - 1 no longer fits, so its remaining bytes are
            // skipped too and the cut never splits a character. With 40 ASCII characters the 37th
            // from the end overflows at i = 4, leaving the last 36 after the "…".
            std::size_t next = i;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) {
                ++next;
            }
            return "…" + text.substr(next);
        }
    }
    return text;
}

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
    // Two shares within the same second get the same name, and the later one replaces the earlier.
    // This call also resets ec, so a folder that could not be created shows up here as a failed
    // copy.
    std::filesystem::copy_file(image, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        log::error("the shared picture could not be saved: ", copy.string(), ": ", ec.message());
        showNotice("画像を保存できませんでした");
        return;
    }
    _app.platform().setClipboardText(text + link);
    log::debug("shared picture saved: ", copy.string());
    // The file's name and, below it, its folder as a player reads it.
    showNotice("保存しました: " + copy.filename().string() +
               "<br>場所: " + folderForNotice(_picturesFolder, homeFolder()));
}

void DesktopShare::showNotice(const std::string& message) {
    engine::Node& overlay = _app.persistent().root();
    if (engine::Node* old = overlay.findChild("objShareNotice")) {
        old->destroy();
    }
    engine::Node& notice =
        ui::image(overlay, "objShareNotice", engine::Sprite{}, {0.0f, -200.0f}, {500.0f, 76.0f});
    notice.color = {0.05f, 0.05f, 0.1f, 0.88f};
    ui::text(notice, "txtShareNotice", message, {}, {480.0f, 68.0f}, {.fontSize = 20.0f});
    _app.tweens().play(engine::Tween::sequence()
                           .appendInterval(2.5)
                           .append(engine::Tween::groupAlpha(notice, 0.0f, 0.5))
                           .onComplete([ref = notice.ref()] {
                               // A newer notice may have destroyed this one before its 3 seconds
                               // (2.5 standing, 0.5 fading) were over, hence the reference and the
                               // check.
                               if (engine::Node* node = ref.get()) {
                                   node->destroy();
                               }
                           }));
}

}  // namespace lumora::game
