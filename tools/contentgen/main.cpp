// contentgen --sources content --out <dir> [--jobs N] [--force] [--quiet]
// contentgen mix ...   (listening aid, see RunMix)
// contentgen campaigns --sources content --docs docs   (campaign table and charts)
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "campaign_docs.hpp"
#include "generator.hpp"
#include "mix_preview.hpp"
#include "wav_file.hpp"

namespace {

// contentgen mix --content DIR --album ID [--tracks a,b,c] [--cycles N] --out FILE.wav
int RunMix(int argc, char** argv) {
    std::string content, album, tracks, out;
    int cycles = 2;
    // Starts after the program name and "mix" and reads name and value in pairs. An unknown name
    // or a last word without a value is passed over, and a cycle count that is not a number
    // becomes 1.
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--content")
            content = v;
        else if (a == "--album")
            album = v;
        else if (a == "--tracks")
            tracks = v;
        else if (a == "--cycles")
            cycles = std::max(1, std::atoi(v.c_str()));
        else if (a == "--out")
            out = v;
    }
    if (content.empty() || album.empty() || out.empty()) {
        std::cerr << "usage: contentgen mix --content DIR --album ID [--tracks a,b] [--cycles N] "
                     "--out FILE.wav\n";
        return 2;
    }
    std::vector<std::string> ids;
    // "a,b" gives "a", moves start to 2, then finds no comma and takes "b". A trailing comma adds
    // nothing, but "a,,b" gives an empty id in the middle. No tracks at all leaves the list empty,
    // which RenderStageMix takes as its default choice.
    for (std::size_t start = 0; start < tracks.size();) {
        std::size_t comma = tracks.find(',', start);
        ids.push_back(
            tracks.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        start = comma == std::string::npos ? tracks.size() : comma + 1;
    }
    // Failures while reading, mixing or writing end with code 1; code 2 is kept for wrong usage.
    try {
        contentgen::StereoBuffer mix = contentgen::RenderStageMix(content, album, ids, cycles);
        contentgen::WriteWav(out, mix);
        std::cout << "peak " << mix.Peak() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "contentgen mix: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace

// The subcommands are recognised only as the first argument. Anything else falls through to the
// option loop, which ends in RunGenerator.
int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "mix") return RunMix(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "campaigns") {
        // The arguments are used by position below, so their number and order are fixed.
        if (argc != 6 || std::string(argv[2]) != "--sources" || std::string(argv[4]) != "--docs") {
            std::cerr << "usage: contentgen campaigns --sources DIR --docs DIR\n";
            return 2;
        }
        return contentgen::RunCampaignDocs(argv[3], argv[5]);
    }
    contentgen::GeneratorOptions options;
    // hardware_concurrency may return 0 when the count is unknown.
    options.jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the word after the current option and moves `i` onto it, so the loop does not read
        // the value as an option. Without a next word the program exits with code 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "contentgen: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--sources")
            options.sources = value();
        else if (a == "--out")
            options.out = value();
        else if (a == "--jobs")
            options.jobs = static_cast<unsigned>(std::max(1, std::atoi(value().c_str())));
        else if (a == "--force")
            options.force = true;
        else if (a == "--quiet")
            options.quiet = true;
        else {
            std::cerr
                << "usage: contentgen --sources DIR --out DIR [--jobs N] [--force] [--quiet]\n";
            return 2;
        }
    }
    // Both paths are required; the other options have defaults.
    if (options.sources.empty() || options.out.empty()) {
        std::cerr << "usage: contentgen --sources DIR --out DIR [--jobs N] [--force] [--quiet]\n";
        return 2;
    }
    return contentgen::RunGenerator(options);
}
