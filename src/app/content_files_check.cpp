/*
 * Tries to decode the samples named in bank.json, then to load the .png pictures found under the
 * folder, and returns one error for each that fails. The two passes do not depend on each other. A
 * bank that cannot be read or lacks the expected shape adds no error here.
 */
#include "app/content_files_check.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/sample_loader.hpp"
#include "platform/bounded_file.hpp"
#include "platform/sdl/sdl_image_io.hpp"

namespace lt::app {

std::vector<ContentError> CheckContentFiles(const std::filesystem::path& dir) {
    std::vector<ContentError> errors;
    // Every sample of the bank decodes (a file of random bytes named .wav does not).
    auto bank = platform::ReadBoundedFile(dir / "bank.json", 64u << 20);
    if (bank.status == platform::FileReadStatus::Ok) {
        // With exceptions off, bad JSON gives a discarded value. That is no object, so events
        // stays null and the loop below does not run.
        auto json = nlohmann::json::parse(bank.text, nullptr, false);
        const auto* events =
            json.is_object() && json.contains("events") && json["events"].is_array()
                ? &json["events"]
                : nullptr;
        for (std::size_t i = 0; events && i < events->size(); ++i) {
            const auto& e = (*events)[i];
            // Malformed entries are passed over, while i and s still count them, so the reported
            // place matches the position in the file.
            if (!e.is_object() || !e.contains("samples") || !e["samples"].is_array()) continue;
            for (std::size_t s = 0; s < e["samples"].size(); ++s) {
                const auto& p = e["samples"][s];
                if (!p.is_string()) continue;
                auto file = dir / p.get<std::string>();
                if (!std::filesystem::is_regular_file(file)) continue;  // the validator names it
                std::string why;
                if (!platform::audio::LoadSampleFile(file.string(), &why))
                    errors.push_back(
                        {"bank.json",
                         "events[" + std::to_string(i) + "].samples[" + std::to_string(s) + "]",
                         "sample " + p.get<std::string>() + " does not decode: " + why});
            }
        }
    }
    // Every picture loads.
    std::vector<std::filesystem::path> pictures;
    // The error code keeps the walk from throwing. If the folder cannot be opened the loop does
    // not start; if a step fails, the pictures found so far are still checked.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".png")
            pictures.push_back(it->path());
    }
    // A directory walk has no fixed order; sorting keeps the report the same from run to run.
    std::sort(pictures.begin(), pictures.end());
    for (const auto& file : pictures) {
        platform::PixelImage image;
        std::string why;
        if (!platform::SdlImageIo::Load(file, image, why))
            errors.push_back({std::filesystem::relative(file, dir).string(), "",
                              "picture does not load: " + why});
    }
    return errors;
}

}  // namespace lt::app
