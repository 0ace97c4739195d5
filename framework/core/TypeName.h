#pragma once
// Readable names of C++ types for log lines: the compiler's mangled name, demangled.
#include <string>
#include <typeinfo>

namespace Vorn::Utility {

// The type's own name without its namespaces or enclosing classes: std::invalid_argument
// gives "invalid_argument", Vorn::AwakeStatic::SkipAwakeStatic gives "SkipAwakeStatic".
// Template arguments stay as they are ("Pool<Vorn::Item>").
std::string ShortTypeName(const std::type_info& type);
// The demangled name with "." between namespaces ("Vorn.WarningPanel"), the form the
// framework's log lines use for full type names.
std::string FullTypeName(const std::type_info& type);

}  // namespace Vorn::Utility
