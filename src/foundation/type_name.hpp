#pragma once
// The plain class name of a type ("GameManager" for lt::GameManager), for log texts and the
// names of objects the singletons create.
#include <string>
#include <typeinfo>

namespace lt {

std::string DemangledTypeName(const char* mangled);

template <typename T>
const std::string& TypeName() {
    static const std::string name = DemangledTypeName(typeid(T).name());
    return name;
}

}  // namespace lt
