/*
 * Forwards a share request to the page's script; outside a browser build it does nothing.
 */
#include "platform/PageShare.h"

#ifdef __EMSCRIPTEN__
// Implemented by the page's script library.
extern "C" void lumora_page_share(const char* text, const char* link, const char* image);
#endif

namespace lumora::game {

void shareFromPage(const std::string& text, const std::string& link,
                   const std::filesystem::path& image) {
#ifdef __EMSCRIPTEN__
    // The pointers are valid only during this call.
    lumora_page_share(text.c_str(), link.c_str(), image.string().c_str());
#else
    (void)text;
    (void)link;
    (void)image;
#endif
}

}  // namespace lumora::game
