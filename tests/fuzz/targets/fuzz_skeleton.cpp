// A skeleton file and its atlas page ("atlas.json"), cut by "\n%%\n".
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"
#include "platform/skeleton/skeleton_data.hpp"

// Writes the input's parts as a skeleton and its atlas, then loads the skeleton from disk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parts = lt::fuzz::Parts(data, size);
    auto dir = lt::fuzz::Scratch() / "skeleton";
    std::filesystem::remove_all(dir);
    // Parts returns at least one element, even for empty input.
    lt::fuzz::WriteFile(dir / "performer.json", parts[0]);
    // Without a separator the folder holds no atlas.
    if (parts.size() > 1) lt::fuzz::WriteFile(dir / "atlas.json", parts[1]);
    std::string error;
    (void)lt::platform::skeleton::SkeletonData::Load(dir / "performer.json", &error);
    return 0;
}
