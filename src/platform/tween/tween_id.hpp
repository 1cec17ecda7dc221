#pragma once
// A tween's identifier: none, a number or a text. Ids of different kinds never match, so the
// text "7" is not the number 7.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace lt::platform {

class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : _value(static_cast<std::int64_t>(id)) {}
    TweenId(std::int64_t id) : _value(id) {}
    TweenId(const char* id) : _value(std::string(id ? id : "")) {}
    TweenId(std::string_view id) : _value(std::string(id)) {}
    TweenId(std::string id) : _value(std::move(id)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(_value); }
    bool operator==(const TweenId&) const = default;
    std::string ToString() const;

private:
    std::variant<std::monostate, std::int64_t, std::string> _value;
};

inline std::string TweenId::ToString() const {
    if (auto* n = std::get_if<std::int64_t>(&_value)) return std::to_string(*n);
    if (auto* s = std::get_if<std::string>(&_value)) return *s;
    return {};
}

}  // namespace lt::platform
