#include "platform/services/url_opener.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cctype>

#include "platform/log.hpp"
#include "platform/services/process_launcher.hpp"

namespace lt::platform {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// The reason an address is refused, or empty when it may be opened.
std::string Problem(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "it contains spaces or control characters";
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return "only http and https addresses are opened";
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (host.empty() || host.front() == ':') return "it names no host";
    return {};
}

// The address as it would be opened, before it is checked.
std::string Candidate(std::string_view url) {
    std::string_view trimmed = Trim(url);
    return StartsWithNoCase(trimmed, "www.") ? "https://" + std::string(trimmed)
                                             : std::string(trimmed);
}

// Keeps a refused address from breaking the log into several lines.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

std::optional<std::string> UrlOpener::Normalize(std::string_view url) {
    std::string candidate = Candidate(url);
    if (!Problem(candidate).empty()) return std::nullopt;
    return candidate;
}

bool UrlOpener::OpenUrl(std::string_view url) {
    std::string candidate = Candidate(url);
    if (std::string problem = Problem(candidate); !problem.empty()) {
        Log::Warning("OpenUrl refused \"" + Printable(url) + "\": " + problem);
        return false;
    }
#ifdef __EMSCRIPTEN__
    // A new tab, which keeps the game where it is; the page it opens gets no handle on ours.
    Log::Info("OpenUrl: " + candidate);
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, candidate.c_str());
    return true;  // with "noopener" the browser hands back nothing to tell by
#endif
    auto opener = ProcessLauncher::FindOnPath("xdg-open");
    if (!opener) {
        Log::Info("OpenUrl: no xdg-open on this system; address not opened: " + candidate);
        return false;
    }
    Log::Info("OpenUrl: " + candidate);
    return ProcessLauncher::Launch(*opener, {candidate});
}

}  // namespace lt::platform
