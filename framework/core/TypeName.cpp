/*
 * Demangles a type's name afresh on each call, then either cuts it after its last outer scope
 * separator or rewrites the separators as dots.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Vorn::Utility {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free
    // rather than delete.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return (status == 0 && text) ? std::string(text.get()) : std::string(mangled);
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // The last "::" outside template arguments and parentheses ("(anonymous namespace)")
    // ends the qualification.
    size_t start = 0;
    // In "Pool<Vorn::Item>" the separator is met at depth 1 and ignored, so start stays 0 and the
    // whole name is returned.
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if ((c == '>' || c == ')') && depth > 0) {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

std::string FullTypeName(const std::type_info& type) {
    const std::string name = Demangle(type.name());
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // Separators inside template arguments change as well: "Pool<Vorn::Item>" becomes
            // "Pool<Vorn.Item>".
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace Vorn::Utility
