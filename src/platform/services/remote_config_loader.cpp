#include "platform/services/remote_config_loader.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <curl/curl.h>
#endif
#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/bounded_file.hpp"

namespace lt::platform {
namespace {

constexpr std::size_t kMaxDocumentBytes = 1 << 20;

RemoteConfigDocument Failure(std::string error) {
    RemoteConfigDocument document;
    document.error = std::move(error);
    return document;
}

// The scheme of an address ("https"), lower case, or empty for a plain path.
std::string SchemeOf(const std::string& source) {
    auto separator = source.find("://");
    if (separator == std::string::npos || separator == 0) return {};
    std::string scheme = source.substr(0, separator);
    if (!std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '+' || c == '-' || c == '.';
        }))
        return {};
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

// The host of an address, lower case, without user, port or brackets.
std::string HostOf(const std::string& url) {
    auto start = url.find("://");
    if (start == std::string::npos) return {};
    start += 3;
    auto end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? end : end - start);
    if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host;
    if (!authority.empty() && authority.front() == '[') {
        host = authority.substr(1, authority.find(']') - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return host;
}

// Plain http is taken only from this machine itself (a local test server); nothing on the way
// can change what it answers.
bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

RemoteConfigDocument LoadFile(const std::string& path) {
    auto file = ReadBoundedFile(path, kMaxDocumentBytes);
    if (file.status == FileReadStatus::Missing) return Failure("cannot read " + path);
    if (file.status != FileReadStatus::Ok) return Failure(file.error);
    return RemoteConfigLoader::Parse(file.text, path);
}

#ifdef __EMSCRIPTEN__
// The page asks the browser (which applies its own same-origin and CORS rules). The loader's
// callers expect a blocking read and the page has no thread to block, so this is the browser's
// synchronous request; it only ever runs between frames, from the service timers.
EM_JS(char*, lt_web_http_get, (const char* url, int limit, int* status), {
    var text = "";
    try {
        var request = new XMLHttpRequest();
        request.open("GET", UTF8ToString(url), false);
        request.send(null);
        HEAP32[status >> 2] = request.status;
        text = request.responseText || "";
    } catch (e) {
        HEAP32[status >> 2] = -1;
        text = String(e && e.message ? e.message : e);
    }
    if (text.length > limit) {
        HEAP32[status >> 2] = -2;
        text = "";
    }
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

RemoteConfigDocument LoadUrl(const std::string& url, std::chrono::seconds) {
    int status = 0;
    char* raw = lt_web_http_get(url.c_str(), 1 << 20, &status);
    std::string body(raw);
    std::free(raw);
    if (status == -1) return Failure(url + ": " + body);
    if (status == -2) return Failure(url + ": the answer is larger than 1 MiB");
    if (status != 200) return Failure(url + ": the server answered HTTP " + std::to_string(status));
    return RemoteConfigLoader::Parse(body, url);
}
#else
std::size_t CollectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    std::size_t bytes = size * count;
    if (body->size() + bytes > kMaxDocumentBytes) return 0;  // aborts the transfer
    body->append(data, bytes);
    return bytes;
}

RemoteConfigDocument Download(const std::string& url, std::chrono::seconds timeout) {
    static std::once_flag initOnce;
    std::call_once(initOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CURL* curl = curl_easy_init();
    if (!curl) return Failure("cannot start a download");
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Redirects may only lead to https: not to file://, ftp:// nor back to plain http, where
    // anyone on the way could change what the game is told.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "LoopTroupe-RemoteConfig/1");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* redirect = nullptr;
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &redirect);
    std::string redirectUrl = redirect ? redirect : "";
    curl_easy_cleanup(curl);

    // The address itself was checked: a protocol refused now comes from a redirect.
    if (rc == CURLE_UNSUPPORTED_PROTOCOL)
        return Failure(url + ": the redirect" +
                       (redirectUrl.empty() ? std::string() : " to " + redirectUrl) +
                       " is refused; only https addresses are followed");

    if (rc == CURLE_WRITE_ERROR) return Failure(url + ": the answer is larger than 1 MiB");
    if (rc != CURLE_OK)
        return Failure(url + ": " + (errorText[0] ? errorText : curl_easy_strerror(rc)));
    if (status != 200) return Failure(url + ": the server answered HTTP " + std::to_string(status));
    return RemoteConfigLoader::Parse(body, url);
}

// Each download runs on a thread of its own: the TLS library keeps state per thread and frees it
// when the thread ends, which a long-lived thread would only do after the library's own clean-up
// at exit (leaking it).
RemoteConfigDocument LoadUrl(const std::string& url, std::chrono::seconds timeout) {
    RemoteConfigDocument document;
    std::thread([&] { document = Download(url, timeout); }).join();
    return document;
}

#endif

}  // namespace

RemoteConfigDocument RemoteConfigLoader::Load(const std::string& source,
                                              std::chrono::seconds timeout) {
    std::string scheme = SchemeOf(source);
    if (scheme.empty()) return LoadFile(source);
    if (scheme == "https") return LoadUrl(source, timeout);
    if (scheme == "http") {
        if (IsLoopback(HostOf(source))) return LoadUrl(source, timeout);
        return Failure(source + ": plain http is refused; use an https address");
    }
    return Failure(source + ": only http and https addresses (or a file path) can be used");
}

RemoteConfigDocument RemoteConfigLoader::Parse(const std::string& text, const std::string& origin) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return Failure(origin + " is not valid JSON");
    if (!json.is_object()) return Failure(origin + " must hold a JSON object of keys to values");
    RemoteConfigDocument document;
    document.ok = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& value = it.value();
        if (value.is_null()) continue;
        document.values[it.key()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return document;
}

}  // namespace lt::platform
