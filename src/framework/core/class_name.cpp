/*
 * Demangles the name held by a type_info and, for the short form, strips the namespaces.
 */
#include "framework/core/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace framework {

std::string FullClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free; on failure it returns null and
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ClassName(const std::type_info& type) {
    std::string name;
    std::size_t wordStart = 0;
    for (const char c : FullClassName(type)) {
        if (c == ':') {
            // Drops what was written since wordStart: "a::Pair<int, b::Timer>" loses "a", then
            // "b", and ends as "Pair<int,Timer>".
            name.resize(wordStart);
        } else if (c != ' ') {
            name += c;
            if (c == '<' || c == ',') {
                wordStart = name.size();
            }
        }
    }
    return name;
}

}  // namespace framework
