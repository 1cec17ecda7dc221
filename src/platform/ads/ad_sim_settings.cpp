/*
 * Answers each question about the simulation by merging two layers: the deployment settings and,
 * over them, the run-time values that Apply collects. Both layers pass through Validate, which
 * checks keys and types against the tables below. The getters build the merged object afresh on
 * each call, so a change is seen at the next read. They look in the kind's own object first where
 * a setting can vary by kind, then at the top level, then fall back to a built-in default.
 */
#include "platform/ads/ad_sim_settings.hpp"

#include <array>
#include <set>

#include "platform/log.hpp"
#include "platform/render/screen.hpp"
#include "platform/settings.hpp"

namespace lt::platform {
namespace {

using nlohmann::json;

// IsKindName searches this list, so a kind left out of it would have its settings object rejected
// as an unknown key.
constexpr std::array<AdSimKind, 8> kKinds = {AdSimKind::Interstitial,   AdSimKind::Rewarded,
                                             AdSimKind::Banner,         AdSimKind::MRec,
                                             AdSimKind::AppOpen,        AdSimKind::NetworkBanner,
                                             AdSimKind::NetworkAppOpen, AdSimKind::Immersive};

enum class Type { Chance, NonNegative, Positive, Bool, String, Answer };

// One accepted setting: `type` selects the test in Check, and `perKind` says whether the key may
// also stand inside a kind's object.
struct Key {
    const char* name;
    Type type;
    bool perKind;
};

// A new setting needs a row here before a getter can see it, because Validate refuses unlisted
// keys from the settings and from Apply alike.
constexpr std::array<Key, 13> kKeys = {{
    {"fill", Type::Chance, true},
    {"latencyMs", Type::NonNegative, true},
    {"showFail", Type::Chance, true},
    {"revenue", Type::NonNegative, true},
    {"closeDelay", Type::NonNegative, true},
    {"rewardSeconds", Type::NonNegative, true},
    {"refreshSeconds", Type::Positive, true},
    {"initLatencyMs", Type::NonNegative, false},
    {"autoClose", Type::Bool, false},
    {"density", Type::Positive, false},
    {"countryCode", Type::String, false},
    {"networkName", Type::String, false},
    {"seed", Type::NonNegative, false},
}};

constexpr std::array<Key, 4> kConsentKeys = {{
    {"required", Type::Bool, false},
    {"answer", Type::Answer, false},
    {"updateError", Type::Bool, false},
    {"formError", Type::Bool, false},
}};

// The run-time layer. It starts as an empty object, which changes nothing when merged.
json& Overrides() {
    static json overrides = json::object();
    return overrides;
}

// Returns an empty string when the value fits, otherwise a phrase that completes the caller's "...
// must be" message. Null fits none of the types.
std::string Check(const json& v, Type type) {
    switch (type) {
        case Type::Chance:
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1)
                return "a number from 0 to 1";
            return {};
        case Type::NonNegative:
            if (!v.is_number() || v.get<double>() < 0) return "a number of 0 or more";
            return {};
        case Type::Positive:
            if (!v.is_number() || v.get<double>() <= 0) return "a number above 0";
            return {};
        case Type::Bool:
            return v.is_boolean() ? std::string() : "true or false";
        case Type::String:
            return v.is_string() ? std::string() : "a string";
        case Type::Answer: {
            if (!v.is_string()) return "\"ask\", \"allow\" or \"deny\"";
            auto s = v.get<std::string>();
            return s == "ask" || s == "allow" || s == "deny" ? std::string()
                                                             : "\"ask\", \"allow\" or \"deny\"";
        }
    }
    return {};
}

// With `kindLevel` set, keys that exist only globally are not found: {"rewarded": {"seed": 3}}
// fails, while {"seed": 3} at the top passes.
const Key* FindKey(const std::string& name, bool kindLevel) {
    for (const auto& k : kKeys)
        if (name == k.name && (!kindLevel || k.perKind)) return &k;
    return nullptr;
}

bool IsKindName(const std::string& name) {
    for (auto kind : kKinds)
        if (name == AdSimKindName(kind)) return true;
    return false;
}

// Empty when `values` is a valid set of simulation values; else what is wrong, naming the key.
std::string Validate(const json& values, const std::string& where) {
    if (!values.is_object()) return where + " must be an object";
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::string& name = it.key();
        std::string path = where.empty() ? name : where + "." + name;
        // Kind names and "consent" are recognised at the top level only, so a kind's object cannot
        // hold another kind.
        if (where.empty() && IsKindName(name)) {
            if (!it->is_object()) return path + " must be an object";
            for (auto kit = it->begin(); kit != it->end(); ++kit) {
                const Key* key = FindKey(kit.key(), true);
                if (!key) return "unknown ad setting " + path + "." + kit.key();
                if (auto why = Check(*kit, key->type); !why.empty())
                    return path + "." + kit.key() + " must be " + why;
            }
            continue;
        }
        if (where.empty() && name == "consent") {
            if (!it->is_object()) return path + " must be an object";
            for (auto cit = it->begin(); cit != it->end(); ++cit) {
                const Key* key = nullptr;
                for (const auto& k : kConsentKeys)
                    if (cit.key() == k.name) key = &k;
                if (!key) return "unknown ad setting " + path + "." + cit.key();
                if (auto why = Check(*cit, key->type); !why.empty())
                    return path + "." + cit.key() + " must be " + why;
            }
            continue;
        }
        const Key* key = FindKey(name, false);
        if (!key) return "unknown ad setting " + path;
        if (auto why = Check(*it, key->type); !why.empty()) return path + " must be " + why;
    }
    return {};
}

// The settings' "ads.sim" object with the run-time values over it. A malformed settings value is
// reported once and left out.
json Effective() {
    json base = Settings::GetObject("ads.sim");
    // Effective runs on nearly every getter call, so the messages already logged are remembered to
    // keep the same warning from repeating.
    static std::set<std::string> warned;
    if (auto why = Validate(base, ""); !why.empty()) {
        if (warned.insert(why).second)
            Log::Warning("Settings ads.sim: " + why + "; the default is used");
        // Keep the valid parts: drop keys one by one until what is left passes.
        json clean = json::object();
        // Each top-level key is tested alone. From {"fill": 2, "latencyMs": 400} the latency
        // survives, but {"rewarded": {"fill": 2, "revenue": 0.03}} loses the whole "rewarded"
        // object, revenue included.
        for (auto it = base.begin(); it != base.end(); ++it) {
            json one = json::object();
            one[it.key()] = *it;
            if (Validate(one, "").empty()) clean[it.key()] = *it;
        }
        base = clean;
    }
    // The merge goes into nested objects, so overriding one value of a kind keeps that kind's
    // other settings. A null would delete a key in a merge patch, but Validate lets none through.
    base.merge_patch(Overrides());
    return base;
}

// The kind's own value beats the general one, whichever layer each came from. With {"rewarded":
// {"fill": 0}} in the settings and {"fill": 0.5} applied at run time, rewarded ads still get 0 and
// the other kinds get 0.5. The result points into `root`, which must outlive it.
const json* Find(const json& root, AdSimKind kind, const char* key) {
    if (auto k = root.find(AdSimKindName(kind)); k != root.end() && k->is_object())
        if (auto v = k->find(key); v != k->end()) return &*v;
    if (auto v = root.find(key); v != root.end()) return &*v;
    return nullptr;
}

double Number(AdSimKind kind, const char* key, double fallback) {
    // The merged object needs a name here, since the pointer from Find refers to its contents.
    json root = Effective();
    const json* v = Find(root, kind, key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

const json* Global(const json& root, const char* key) {
    auto v = root.find(key);
    return v == root.end() ? nullptr : &*v;
}

// Null when either the "consent" object or the key in it is absent; like Find, the pointer is
// valid only as long as `root`.
const json* Consent(const json& root, const char* key) {
    auto c = root.find("consent");
    if (c == root.end() || !c->is_object()) return nullptr;
    auto v = c->find(key);
    return v == c->end() ? nullptr : &*v;
}

// An absent flag reads as false.
bool ConsentBool(const char* key) {
    json root = Effective();
    const json* v = Consent(root, key);
    return v && v->is_boolean() && v->get<bool>();
}

}  // namespace

// These strings are the keys that Validate and Find look up, so renaming one makes existing
// settings for that kind invalid.
const char* AdSimKindName(AdSimKind kind) {
    switch (kind) {
        case AdSimKind::Interstitial:
            return "interstitial";
        case AdSimKind::Rewarded:
            return "rewarded";
        case AdSimKind::Banner:
            return "banner";
        case AdSimKind::MRec:
            return "mrec";
        case AdSimKind::AppOpen:
            return "appOpen";
        case AdSimKind::NetworkBanner:
            return "networkBanner";
        case AdSimKind::NetworkAppOpen:
            return "networkAppOpen";
        case AdSimKind::Immersive:
            return "immersive";
    }
    return "interstitial";
}

double AdSimSettings::Fill(AdSimKind kind) {
    return Number(kind, "fill", 1.0);
}

double AdSimSettings::LatencySeconds(AdSimKind kind) {
    // The setting is in milliseconds and the result in seconds: the default 500 gives 0.5.
    return Number(kind, "latencyMs", 500.0) / 1000.0;
}

double AdSimSettings::ShowFail(AdSimKind kind) {
    return Number(kind, "showFail", 0.0);
}

// The switch picks only the fallback; a configured "revenue", for the kind or for all, replaces
// it.
double AdSimSettings::Revenue(AdSimKind kind) {
    double fallback = 0.01;
    switch (kind) {
        case AdSimKind::Interstitial:
            fallback = 0.01;
            break;
        case AdSimKind::Rewarded:
            fallback = 0.02;
            break;
        case AdSimKind::Banner:
            fallback = 0.0005;
            break;
        case AdSimKind::MRec:
            fallback = 0.001;
            break;
        case AdSimKind::AppOpen:
            fallback = 0.008;
            break;
        case AdSimKind::NetworkBanner:
            fallback = 0.0005;
            break;
        case AdSimKind::NetworkAppOpen:
            fallback = 0.008;
            break;
        case AdSimKind::Immersive:
            fallback = 0.002;
            break;
    }
    return Number(kind, "revenue", fallback);
}

double AdSimSettings::CloseDelay(AdSimKind kind) {
    bool appOpen = kind == AdSimKind::AppOpen || kind == AdSimKind::NetworkAppOpen;
    return Number(kind, "closeDelay", appOpen ? 3.0 : 5.0);
}

double AdSimSettings::RewardSeconds() {
    // Looked up for the rewarded kind alone. Validate accepts the key inside other kinds as well,
    // but it has no effect there.
    return Number(AdSimKind::Rewarded, "rewardSeconds", 15.0);
}

double AdSimSettings::RefreshSeconds(AdSimKind kind) {
    return Number(kind, "refreshSeconds", 30.0);
}

double AdSimSettings::InitLatencySeconds() {
    json root = Effective();
    const json* v = Global(root, "initLatencyMs");
    return (v && v->is_number() ? v->get<double>() : 200.0) / 1000.0;
}

bool AdSimSettings::AutoClose() {
    json root = Effective();
    const json* v = Global(root, "autoClose");
    return v && v->is_boolean() && v->get<bool>();
}

float AdSimSettings::Density() {
    json root = Effective();
    const json* v = Global(root, "density");
    if (v && v->is_number()) return v->get<float>();
    // Without a configured density the screen's own ratio is used, or 1 while that is not
    // positive, so the result stays above zero.
    return Screen::pixelRatio() > 0 ? Screen::pixelRatio() : 1.0f;
}

std::string AdSimSettings::CountryCode() {
    json root = Effective();
    const json* v = Global(root, "countryCode");
    return v && v->is_string() ? v->get<std::string>() : "US";
}

std::string AdSimSettings::NetworkName() {
    json root = Effective();
    const json* v = Global(root, "networkName");
    return v && v->is_string() ? v->get<std::string>() : "HouseAds";
}

unsigned long long AdSimSettings::Seed() {
    json root = Effective();
    const json* v = Global(root, "seed");
    // The check allows fractions, and the conversion drops them: 2.7 seeds with 2.
    return v && v->is_number() ? v->get<unsigned long long>() : 1ULL;
}

bool AdSimSettings::ConsentRequired() {
    return ConsentBool("required");
}

ConsentAnswer AdSimSettings::ConsentAnswerMode() {
    json root = Effective();
    const json* v = Consent(root, "answer");
    // An absent answer is treated as "ask", which falls through both comparisons to the last
    // return.
    std::string s = v && v->is_string() ? v->get<std::string>() : "ask";
    if (s == "allow") return ConsentAnswer::Allow;
    if (s == "deny") return ConsentAnswer::Deny;
    return ConsentAnswer::Ask;
}

bool AdSimSettings::ConsentUpdateError() {
    return ConsentBool("updateError");
}

bool AdSimSettings::ConsentFormError() {
    return ConsentBool("formError");
}

bool AdSimSettings::Apply(const json& values, std::string* error) {
    if (auto why = Validate(values, ""); !why.empty()) {
        if (error) *error = why;
        return false;
    }
    // Successive calls add up: applying {"fill": 0.5} and then {"latencyMs": 0} leaves both in
    // force until Reset.
    Overrides().merge_patch(values);
    return true;
}

void AdSimSettings::Reset() {
    Overrides() = json::object();
}

}  // namespace lt::platform
