#include <cstdlib>
#include <optional>

#include "Fuzz.h"
#include "platform/services/GameServices.h"

// Whatever is accepted as the service's records must come back unchanged, and known whole, from being written and read
// again.
void fuzz(std::string_view bytes) {
    using Records = platform::GameServices::Records;
    std::optional<Records> records;
    try {
        records = Records::fromJson(bytes);
    } catch (const std::exception&) {
        return;
    }
    std::string unknown;
    if (Records::fromJson(records->toJson(), &unknown) != *records || !unknown.empty()) std::abort();
}
