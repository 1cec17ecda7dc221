/*
 * Formats numbers and durations as text, serves the list of names, and adjusts transforms and
 * animation curves. The names are the only changeable state: the two setters install text sources
 * in one static cache, CurrentNamesList parses the text on first request, and GetNameByRank reads
 * the result. The other functions work only on their arguments, apart from the group separator,
 * which is looked up once and then kept.
 */
#include "foundation/utils.hpp"

#include <cstdio>
#include <locale>
#include <nlohmann/json.hpp>

#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/transform.hpp"

namespace lt {
namespace {

// `loaded` is separate from `list`, so a load that produced nothing is remembered too.
struct NamesCache {
    std::function<std::optional<std::string>()> source;
    std::function<std::optional<std::string>()> configured;
    bool loaded = false;
    std::optional<NamesList> list;
};

NamesCache& Names() {
    static NamesCache cache;
    return cache;
}

char GroupSeparator() {
    static const char separator = [] {
        try {
            const std::locale device("");  // the facet lives as long as its locale
            const auto& punct = std::use_facet<std::numpunct<char>>(device);
            // A locale without grouping, such as "C", ends up with the comma below.
            if (!punct.grouping().empty() && punct.thousands_sep() != '\0')
                return punct.thousands_sep();
        } catch (const std::exception&) {
            // An unknown locale in the environment: fall back to the common separator.
        }
        return ',';
    }();
    return separator;
}

std::string Printf(const char* format, int a, int b = 0, int c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

}  // namespace

std::string Utils::ToFormatString(int s) {
    // Widened first, because negating the smallest int would overflow.
    long long value = s;
    bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Counts digits from the right: for 12345 the separator goes in when count is 3, before
        // the 2, giving "12,345".
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), GroupSeparator());
        out.insert(out.begin(), *it);
        ++count;
    }
    return negative ? "-" + out : out;
}

std::string Utils::ToViewCount(int count) {
    if (count < 1000) return std::to_string(count);
    // Integer division cuts rather than rounds: 1999 gives "1K".
    return std::to_string(count / 1000) + "K";
}

std::string Utils::ToTimeFormat(int seconds) {
    if (seconds <= 0) return "";
    // 90000 seconds are 25 hours, which leaves 1 here and prints "1h 00m".
    int hours = (seconds / 3600) % 24;
    int minutes = (seconds / 60) % 60;
    int secs = seconds % 60;
    if (seconds < 60) return Printf("%01ds", secs);
    if (seconds < 3600) return Printf("%02dm %02ds", minutes, secs);
    return Printf("%01dh %02dm", hours, minutes);
}

// Unlike ToTimeFormat, zero gives a text, "00:00".
std::string Utils::ToTimeFormatCompact(int seconds) {
    if (seconds < 0) return "";
    int totalHours = seconds / 3600;
    int minutes = (seconds / 60) % 60;
    int secs = seconds % 60;
    if (seconds < 3600) return Printf("%02d:%02d", minutes, secs);
    return Printf("%01d:%02d:%02d", totalHours, minutes, secs);
}

void Utils::SetNamesSource(std::function<std::optional<std::string>()> source) {
    auto& cache = Names();
    cache.source = std::move(source);
    cache.loaded = false;
    cache.list.reset();
}

// The cache is left alone, so install this before the first CurrentNamesList call; a result
// already loaded, even none, stays until SetNamesSource resets it.
void Utils::SetConfiguredNamesSource(std::function<std::optional<std::string>()> source) {
    Names().configured = std::move(source);
}

const NamesList* Utils::CurrentNamesList() {
    auto& cache = Names();
    if (!cache.loaded) {
        // Set before loading, so a missing or unreadable text is tried and logged once, not on
        // each call.
        cache.loaded = true;
        std::optional<std::string> text;
        // An installed source wins even when it returns nothing; the configured one is then not
        // asked.
        if (cache.source) {
            text = cache.source();
        } else if (cache.configured) {
            text = cache.configured();
        }
        if (text) {
            try {
                auto json = nlohmann::json::parse(*text);
                // Filled locally and moved into the cache only when complete, so an entry that is
                // not a string leaves no half-read list.
                NamesList list;
                for (const auto& name : json.at("names"))
                    list.names.push_back(name.get<std::string>());
                cache.list = std::move(list);
            } catch (const nlohmann::json::exception& e) {
                platform::Log::Error(std::string("The names list cannot be read: ") + e.what());
            }
        }
    }
    return cache.list ? &*cache.list : nullptr;
}

std::string Utils::GetNameByRank(int rank) {
    const NamesList* list = CurrentNamesList();
    if (!list || list->names.empty()) return "";
    // Positive remainder: a negative rank must not index outside the list.
    int count = static_cast<int>(list->names.size());
    // With 5 names, rank -1 gives (-1 + 5) % 5 = 4, the last name, and rank 7 gives 2.
    int index = ((rank % count) + count) % count;
    return list->names[static_cast<std::size_t>(index)];
}

void Utils::DestroyChildren(platform::Transform* parent) {
    if (!parent) return;
    auto children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        platform::GameObject::Destroy((*it)->gameObject());
}

void Utils::SetBottom(platform::RectTransform* rt, float bottom) {
    if (!rt) return;
    rt->SetOffsetMin({rt->offsetMin().x, bottom});
}

// Each tangent is the slope to the neighbouring key; the outer sides of the first and last key get
// 0. For keys (0, 0), (1, 2), (3, 2) the middle one gets in 2 and out 0. Neighbouring keys need
// different times, as the slope divides by their gap.
void Utils::SetCurveLinear(platform::AnimationCurve& curve) {
    std::vector<platform::CurveKey> keys = curve.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        float in = 0, out = 0;
        if (i > 0) in = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size())
            out = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        keys[i].inTangent = in;
        keys[i].outTangent = out;
    }
    curve.SetKeys(std::move(keys));
}

}  // namespace lt
