#include "probe/harness/allocations.h"

#include <cstdlib>
#include <new>

// The address sanitizer keeps its own allocator, whose checks of `new` against `delete` are worth more than a count.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROBE_KEEPS_THE_SANITIZERS_ALLOCATOR 1
#endif
#endif

namespace probe {
namespace {

thread_local std::uint64_t allocations = 0;

[[maybe_unused]] void* Allocate(std::size_t size) {
    ++allocations;
    // The standard asks for a distinct block even of no bytes.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

std::uint64_t AllocationsSoFar() {
    return allocations;
}

bool AreAllocationsCounted() {
#ifdef PROBE_KEEPS_THE_SANITIZERS_ALLOCATOR
    return false;
#else
    return true;
#endif
}

}  // namespace probe

#ifndef PROBE_KEEPS_THE_SANITIZERS_ALLOCATOR

void* operator new(std::size_t size) {
    if (void* block = probe::Allocate(size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return probe::Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return probe::Allocate(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

#endif
