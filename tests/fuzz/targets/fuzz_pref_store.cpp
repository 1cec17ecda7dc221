// The preference store file: any bytes in place of prefs.sqlite.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.hpp"
#include "platform/store/pref_store.hpp"

// Runs a store through open, read, write, save and close on a file holding the raw input; no
// result is checked, so only a crash or sanitizer report counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto dir = lt::fuzz::Scratch() / "store";
    // Save may leave files behind, and they must not reach the next input.
    std::filesystem::remove_all(dir);
    lt::fuzz::WriteFile(dir / "prefs.sqlite",
                        std::string_view(reinterpret_cast<const char*>(data), size));
    lt::platform::PrefStore store;
    store.Open(dir / "prefs.sqlite");
    (void)store.GetString("GameData");
    store.SetString("GameData", "{}");
    store.Save();
    store.Close();
    return 0;
}
