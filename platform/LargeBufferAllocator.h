#pragma once
// An allocator for the buffers of large files. A million-line knowledge base
// is read whole at every answer; with ordinary pages the kernel's page faults
// on the fresh buffer cost more than the reading itself, so buffers of 2 MiB
// and more ask for huge pages.
#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace kolvar {

template <typename T>
class TLargeBufferAllocator {
public:
    using value_type = T;

    TLargeBufferAllocator() = default;
    template <typename U>
    TLargeBufferAllocator(const TLargeBufferAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kHugePage) return static_cast<T*>(::operator new(bytes));
        void* memory = std::aligned_alloc(kHugePage, RoundedUp(bytes));
        if (!memory) throw std::bad_alloc();
        ::madvise(memory, RoundedUp(bytes), MADV_HUGEPAGE);  // only a hint: fine if refused
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) noexcept {
        if (count * sizeof(T) < kHugePage)
            ::operator delete(memory);
        else
            std::free(memory);
    }

    // A buffer is grown only to be read into: its bytes are left as they are,
    // not set to zero first.
    template <typename U>
    void construct(U* memory) noexcept {
        ::new (static_cast<void*>(memory)) U;
    }
    template <typename U, typename... TArgs>
    void construct(U* memory, TArgs&&... args) {
        ::new (static_cast<void*>(memory)) U(std::forward<TArgs>(args)...);
    }

    template <typename U>
    bool operator==(const TLargeBufferAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static std::size_t RoundedUp(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
};

}  // namespace kolvar
