/*
 * Turns failed conditions and exceptions derived from std::exception into problems; anything else
 * that is thrown passes through.
 */
#include "probe/content_check.h"

namespace probe {

void Findings::Require(bool holds, std::string problem) {
    if (!holds) {
        Add(std::move(problem));
    }
}

void Findings::Try(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Add(error.what());
    }
}

}  // namespace probe
