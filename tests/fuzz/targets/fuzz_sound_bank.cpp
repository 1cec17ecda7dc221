// The sound bank: bank.json and one sample file it may name ("s.wav"), cut by "\n%%\n".
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.hpp"
#include "platform/audio/sound_bank.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parts = lt::fuzz::Parts(data, size);
    auto dir = lt::fuzz::Scratch() / "bank";
    std::filesystem::remove_all(dir);
    lt::fuzz::WriteFile(dir / "bank.json", parts[0]);
    if (parts.size() > 1) lt::fuzz::WriteFile(dir / "s.wav", parts[1]);
    std::string error;
    (void)lt::platform::audio::SoundBank::Load((dir / "bank.json").string(), &error);
    return 0;
}
