// An automation script (JSON Lines).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/automation/script_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<int, nlohmann::json>> lines;
    std::string error;
    if (!lt::app::ParseScriptText(text, "fuzz.jsonl", lines, &error) && error.empty())
        __builtin_trap();  // a refusal always says why
    return 0;
}
