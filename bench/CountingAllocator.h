#pragma once
// Counts heap allocations for the benchmarks by replacing the global operator new and delete (the
// benchmarks are never built with sanitizers). Include it in exactly one file of a benchmark program.
// `g_onAllocation`, when set, hears every allocation (call-stack tallies).
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> g_allocations{0};
inline void (*g_onAllocation)() = nullptr;

namespace bench_allocs {

inline void* Allocate(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_onAllocation) g_onAllocation();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t n, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_onAllocation) g_onAllocation();
    std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (n + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace bench_allocs

// The replacements pair malloc with free; the compiler cannot see that across the replaced operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    return bench_allocs::Allocate(n);
}
void* operator new[](std::size_t n) {
    return bench_allocs::Allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return bench_allocs::Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return bench_allocs::Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t a) {
    return bench_allocs::AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return bench_allocs::AllocateAligned(n, a);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

