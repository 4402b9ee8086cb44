#pragma once

#include "platform/base/Fault.h"

#include <utility>
#include <vector>

namespace platform {

/// A vector whose element access throws a Fault when out of range, and which counts in `int` as the game does.
template <typename T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List(Base items)
        : Base(std::move(items))
    {
    }

    int count() const { return static_cast<int>(this->size()); }
    bool hasIndex(long long index) const { return index >= 0 && index < count(); }

    typename Base::reference operator[](long long index) { return Base::operator[](checked(index)); }
    typename Base::const_reference operator[](long long index) const { return Base::operator[](checked(index)); }
    typename Base::reference front() { return (*this)[0]; }
    typename Base::const_reference front() const { return (*this)[0]; }
    typename Base::reference back() { return (*this)[count() - 1]; }
    typename Base::const_reference back() const { return (*this)[count() - 1]; }

    /// The index of the first equal item, or -1.
    template <typename U>
    int indexOf(const U& item) const
    {
        for (int i = 0; i < count(); ++i) {
            if (Base::operator[](i) == item)
                return i;
        }
        return -1;
    }

    template <typename U>
    bool contains(const U& item) const
    {
        return indexOf(item) >= 0;
    }

    /// Removes the first equal item and tells whether there was one.
    template <typename U>
    bool remove(const U& item)
    {
        const int index = indexOf(item);
        if (index >= 0)
            removeAt(index);
        return index >= 0;
    }

    void removeAt(long long index) { this->erase(this->begin() + checked(index)); }

    T takeAt(long long index)
    {
        T item = std::move((*this)[index]);
        removeAt(index);
        return item;
    }

    void insertAt(long long index, T item)
    {
        this->insert(this->begin() + (index == count() ? index : checked(index)), std::move(item));
    }

    void append(const Base& items) { this->insert(this->end(), items.begin(), items.end()); }

private:
    long long checked(long long index) const
    {
        if (!hasIndex(index))
            throwIndexFault(index, count());
        return index;
    }
};

} // namespace platform
