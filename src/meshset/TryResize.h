// Growing a list the library owns without letting an allocation failure escape as an exception.
#ifndef CORVANE_DRAWIT_SRC_MESHSET_TRY_RESIZE_H
#define CORVANE_DRAWIT_SRC_MESHSET_TRY_RESIZE_H

#include <cstddef>
#include <new>
#include <vector>

namespace CorvaneDrawIt {
namespace meshset {

// Resizes the vector to `count` entries. Where memory cannot hold them, or the count exceeds
// what a vector can address, the vector is left empty and false returned. Only the library's
// own allocation runs here, no host code, so no host exception is caught.
template <class T>
bool TryResize(std::vector<T>& list, std::size_t count) {
    if (count > list.capacity()) {
        if (count > list.max_size()) {
            std::vector<T>().swap(list);
            return false;
        }
        // Asked once without an exception first: where a failing allocation stops the process
        // instead of throwing (AddressSanitizer's allocator does), a size memory cannot hold
        // must fail here, quietly. The pages are not touched, so this costs an address range.
        void* probe = ::operator new(count * sizeof(T), std::nothrow);
        if (probe == nullptr) {
            std::vector<T>().swap(list);
            return false;
        }
        ::operator delete(probe);
    }
    try {
        list.resize(count);
    } catch (const std::bad_alloc&) {
        std::vector<T>().swap(list);
        return false;
    }
    return true;
}

}  // namespace meshset
}  // namespace CorvaneDrawIt

#endif
