/*
 * Decides by its text whether an address may go to the web, and opens it in the browser if so.
 */
#include "platform/runtime/Links.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

bool isWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.size() > scheme.size() && SDL_strncasecmp(address.data(), scheme.data(), scheme.size()) == 0) {
            return std::string_view("/\\?#:").find(address[scheme.size()]) == std::string_view::npos;
        }
    }
    return false;
}

bool openLink(const std::string& address) {
    return isWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace platform
