#pragma once
// Value types of the ad network SDK: requests with extras, banner sizes and positions, errors
// and paid values.
#include <map>
#include <string>

namespace lt::platform {

struct AdRequest {
    std::map<std::string, std::string> extras;

    AdRequest& AddExtra(const std::string& key, const std::string& value) {
        extras[key] = value;
        return *this;
    }
    std::string Extra(const std::string& key) const {
        auto it = extras.find(key);
        return it == extras.end() ? std::string() : it->second;
    }
};

struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

struct NetworkAdError {
    int code = 0;
    std::string message;
    std::string domain = "house-ads";
    const std::string& GetMessage() const { return message; }
};
using LoadAdError = NetworkAdError;

// A paid impression: the value is in micros of the currency (1,000,000 = one unit).
struct AdValue {
    enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };
    PrecisionType Precision = PrecisionType::Estimated;
    long long Value = 0;
    std::string CurrencyCode = "USD";
};

// Who filled an ad; empty before a load.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    std::string ToString() const {
        return responseId.empty()
                   ? std::string()
                   : "{ResponseId: " + responseId + ", Adapter: " + adapterClassName + "}";
    }
};

}  // namespace lt::platform
