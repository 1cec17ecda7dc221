// Deployment settings (settings.json, --settings).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.hpp"
#include "platform/settings.hpp"

// Merges the input as a settings file, then reads string, number and object keys from the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto file = lt::fuzz::Scratch() / "settings.json";
    lt::fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    // The settings are static and outlive a call; without the reset, values merged from earlier
    // inputs would still be there.
    lt::platform::Settings::Reset();
    lt::platform::Settings::MergeFile(file, true);
    (void)lt::platform::Settings::GetString("ads.max.sdkKey");
    (void)lt::platform::Settings::GetDouble("services.remoteConfig.throttleSeconds", 0);
    (void)lt::platform::Settings::GetInt("a.b.c", 0);
    (void)lt::platform::Settings::GetObject("ads");
    return 0;
}
