#pragma once
// One remote configuration value as the service hands it out: a text with typed readings and
// where it came from.
#include <optional>
#include <string>

namespace lt::platform {

enum class ValueSource {
    StaticValue,   // neither fetched nor given a default: "" (false, 0)
    DefaultValue,  // the default registered by the game
    RemoteValue,   // fetched from the server and activated
};

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

    // "1", "true", "t", "yes", "y", "on" (any case) are true; "0", "false", "f", "no", "n",
    // "off" and "" false; any other text reads as false with a warning.
    bool BooleanValue() const;
    // A whole number (a number with no fraction, such as "30.0", counts too); otherwise 0 with a
    // warning.
    long long LongValue() const;
    double DoubleValue() const;
    // The same readings, or none for a text that is not of the type (no warning).
    std::optional<bool> TryBoolean() const;
    std::optional<long long> TryLong() const;
    std::optional<double> TryDouble() const;
    const std::string& StringValue() const { return _text; }
    ValueSource Source() const { return _source; }

private:
    std::string _text;
    ValueSource _source = ValueSource::StaticValue;
};

}  // namespace lt::platform
