/*
 * Counts heap allocations per thread by standing in for malloc and its relatives, each of which
 * adds one and forwards to glibc's own version. Builds with an address or thread sanitizer keep
 * the sanitizer's allocator and count through its hooks instead. The counter is never reset: a
 * measurement is the difference between two readings, on the calling thread alone.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>

// Volatile, since the compiler takes it for granted that malloc changes no variable of ours.
static thread_local volatile int numAllocations = 0;

static void countOne()
{
    numAllocations = numAllocations + 1;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

static const auto hooksInstalled = __sanitizer_install_malloc_and_free_hooks (
    [] (const volatile void*, size_t) { countOne(); }, [] (const volatile void*) {});

#else

// clang-format off
extern "C"
{
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);

void* malloc (size_t size) noexcept                          { countOne(); return __libc_malloc (size); }
void* calloc (size_t count, size_t size) noexcept            { countOne(); return __libc_calloc (count, size); }
void* realloc (void* block, size_t size) noexcept            { countOne(); return __libc_realloc (block, size); }
void* aligned_alloc (size_t alignment, size_t size) noexcept { countOne(); return __libc_memalign (alignment, size); }
}
// clang-format on

#endif

int Corvanta::Testing::countAllocations (const std::function<void()>& function)
{
    // A count of 120 before and 123 after gives 3, and nested measurements don't disturb each
    // other.
    const int before = numAllocations;
    function();
    return numAllocations - before;
}
