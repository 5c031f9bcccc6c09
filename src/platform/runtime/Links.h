#pragma once

#include <string>
#include <string_view>

namespace platform {

/// True for an absolute http or https address with a host, and without blanks or control characters.
bool isWebAddress(std::string_view address);

/// Hands a web address to the device's browser, without a shell. Any other text is refused.
bool openLink(const std::string& address);

}  // namespace platform
