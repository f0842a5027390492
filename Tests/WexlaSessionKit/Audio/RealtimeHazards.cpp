#include "WexlaSessionKit/Audio/RealtimeHazards.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cstdlib>

namespace wexla::test {
namespace {

constinit thread_local RealtimeHazards counted;

/// The library's function that one of those below stands in front of.
template <class Function>
Function* hidden(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

RealtimeHazards hazardsOf(const std::function<void()>& step)
{
    counted = {};
    step();
    return counted;
}

extern "C" int pthread_mutex_lock(pthread_mutex_t* mutex) noexcept
{
    static const auto lock = hidden<int(pthread_mutex_t*)>("pthread_mutex_lock");
    ++counted.locks;
    return lock(mutex);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer brings its own allocator, which reports here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++counted.allocations;
}

#else

// Both `new` and Qt's containers end up here.
extern "C" void* malloc(std::size_t size) noexcept
{
    static const auto allocate = hidden<void*(std::size_t)>("malloc");
    ++counted.allocations;
    return allocate(size);
}

#endif

} // namespace wexla::test
