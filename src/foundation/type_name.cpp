/*
 * Turns a compiler's mangled type name into a short class name, or works on the raw text when
 * demangling fails.
 */
#include "foundation/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lt {

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence the std::free deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces and template arguments' namespaces: "lt::GameManager" -> "GameManager".
    auto lt = name.find('<');
    std::string head = lt == std::string::npos ? name : name.substr(0, lt);
    // Searched only before '<', so "lt::Box<lt::Item>" gives "Box<lt::Item>".
    auto colon = head.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace lt
