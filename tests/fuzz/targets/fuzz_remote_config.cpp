// A remote configuration document and the typed readings of its values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/config_value.hpp"
#include "platform/services/remote_config_loader.hpp"

// Feeds the input to the configuration parser, then asks for each value it yields as boolean, long
// and double.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto document = lt::platform::RemoteConfigLoader::Parse(text, "fuzz");
    for (const auto& [key, value] : document.values) {
        lt::platform::ConfigValue v(value, lt::platform::ValueSource::RemoteValue);
        (void)v.TryBoolean();
        (void)v.TryLong();
        (void)v.TryDouble();
    }
    // The whole input is also read as one value, so the typed readings run even when the document
    // yields no values.
    lt::platform::ConfigValue whole(text, lt::platform::ValueSource::RemoteValue);
    (void)whole.TryBoolean();
    (void)whole.TryLong();
    (void)whole.TryDouble();
    return 0;
}
