/*
 * Demangles the compiler's type name into a buffer released with free, keeps the raw name if that
 * fails, then replaces each "::" with a dot.
 */
#include "core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (size_t pos = name.find("::"); pos != std::string::npos; pos = name.find("::", pos + 1))
        name.replace(pos, 2, ".");
    return name;
}
