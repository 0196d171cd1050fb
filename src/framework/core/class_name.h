#pragma once

#include <string>
#include <typeinfo>

namespace framework {

/// The class's name with its namespace, as it is written in the source.
std::string FullClassName(const std::type_info& type);
/// The class's name without namespaces, its template arguments named the same way: "Pair<int,Timer>".
std::string ClassName(const std::type_info& type);

}  // namespace framework
