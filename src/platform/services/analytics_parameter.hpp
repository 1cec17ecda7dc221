/*
 * Pairs a parameter's name with a variant of three types. The constructors sort their arguments
 * into it: both text forms become a string, int and long long become long long, and double stays
 * as it is, so code visiting the value has three cases to handle.
 */
#pragma once
// One parameter of an analytics event: a name with a string, integer or floating-point value.
#include <string>
#include <variant>

namespace lt::platform {

struct AnalyticsParameter {
    using Value = std::variant<std::string, long long, double>;

    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    AnalyticsParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    AnalyticsParameter(std::string parameterName, long long number)
        : name(std::move(parameterName)), value(number) {}
    // Keeps an int argument from being ambiguous between the long long and double constructors.
    AnalyticsParameter(std::string parameterName, int number)
        : name(std::move(parameterName)), value(static_cast<long long>(number)) {}
    AnalyticsParameter(std::string parameterName, double number)
        : name(std::move(parameterName)), value(number) {}

    std::string name;
    Value value;
};

}  // namespace lt::platform
