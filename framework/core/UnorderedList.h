#pragma once
// A list for sets of live objects that are added and removed often during play. It gives up
// the order of its elements for constant-time removal: removing an element moves the last
// element into the hole. Growth adds max(capacity, 2). Main thread only; no locking, and
// enumeration does not detect changes:
//
//   for (auto& item : list)   // visits slots 0, 1, ... while the index is below the current
//                             // count, so removing the current element skips the element
//                             // moved into its slot
//
// Slots from Count() to the end of the storage always hold T{}, so no reference stays behind.
#include <algorithm>
#include <cstddef>
#include <sstream>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

template <class T>
class UnorderedList {
public:
    UnorderedList() : UnorderedList(4) {}
    explicit UnorderedList(int capacity) {
        if (capacity < 0) throw std::invalid_argument("capacity: must not be negative");
        m_array.resize(static_cast<size_t>(capacity));
        m_capacity = capacity;
    }
    // Storage of exactly the sequence's length, filled in order.
    template <class Range>
        requires requires(const Range& r) { r.begin(); r.end(); }
    explicit UnorderedList(const Range& sequence) {
        for (const auto& item : sequence) {
            (void)item;
            ++m_capacity;
        }
        m_array.reserve(static_cast<size_t>(m_capacity));
        for (const auto& item : sequence) m_array.push_back(item);
        m_count = m_capacity;
    }
    UnorderedList(std::initializer_list<T> items) : UnorderedList(std::vector<T>(items)) {}

    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    // Shrinking below the count drops the elements beyond the new capacity.
    void SetCapacity(int capacity) {
        if (capacity < 0) throw std::invalid_argument("capacity: must not be negative");
        if (capacity == m_capacity) return;
        const int kept = std::min(capacity, m_capacity);
        std::vector<T> storage(static_cast<size_t>(capacity));
        for (int i = 0; i < kept; ++i) storage[static_cast<size_t>(i)] = std::move(m_array[static_cast<size_t>(i)]);
        m_array = std::move(storage);
        m_capacity = capacity;
        m_count = std::min(m_count, kept);
    }

    // A slot at or above the count but inside the capacity reads T{}; outside the capacity
    // (or negative) throws std::out_of_range.
    const T& operator[](int index) const {
        if (index < 0 || index >= m_capacity) throw std::out_of_range("index");
        return m_array[static_cast<size_t>(index)];
    }
    // Only slots below the count may be written.
    void Set(int index, T value) {
        if (index < 0 || index >= m_count) throw std::out_of_range("index");
        m_array[static_cast<size_t>(index)] = std::move(value);
    }

    void Add(T item) {
        if (m_count == m_capacity) Grow();
        m_array[static_cast<size_t>(m_count)] = std::move(item);
        ++m_count;
    }
    // The element at the index moves to the end and the new element takes its slot.
    void Insert(int index, T item) {
        if (index == m_count) {
            Add(std::move(item));
            return;
        }
        if (index < 0 || index > m_count) throw std::out_of_range("index");
        Add(m_array[static_cast<size_t>(index)]);
        m_array[static_cast<size_t>(index)] = std::move(item);
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAtUnsafe(index);
        return true;
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= m_count) throw std::out_of_range("index");
        RemoveAtUnsafe(index);
    }
    // Without the bounds test: the caller guarantees 0 <= index < Count().
    void RemoveAtUnsafe(int index) {
        --m_count;
        const auto last = static_cast<size_t>(m_count);
        if (static_cast<size_t>(index) != last) m_array[static_cast<size_t>(index)] = std::move(m_array[last]);
        m_array[last] = T{};
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        for (int i = 0; i < m_count; ++i)
            if (m_array[static_cast<size_t>(i)] == item) return i;
        return -1;
    }
    // Count 0 and capacity 0: the next Add grows to 2.
    void Clear() {
        m_array.clear();
        m_array.shrink_to_fit();
        m_count = 0;
        m_capacity = 0;
    }
    // Copies the elements in storage order from `start`; throws std::out_of_range when the
    // target is too short.
    void CopyTo(std::span<T> target, int start) const {
        if (start < 0 || static_cast<size_t>(start) + static_cast<size_t>(m_count) > target.size())
            throw std::out_of_range("start");
        std::copy_n(m_array.begin(), m_count, target.begin() + start);
    }
    // "[1, 2]"; an empty list gives "[]".
    std::string ToEntriesString() const {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << '[';
        for (int i = 0; i < m_count; ++i) {
            if (i > 0) out << ", ";
            out << m_array[static_cast<size_t>(i)];
        }
        out << ']';
        return out.str();
    }

    template <class List, class V>
    class Iterator {
    public:
        Iterator(List* list, int index) : list_(list), index_(index) {}
        V& operator*() const { return list_->m_array[static_cast<size_t>(index_)]; }
        V* operator->() const { return &**this; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        // Ends when the index reaches the count as it is now, not as it was at the start.
        bool operator!=(const Iterator&) const { return index_ < list_->m_count; }
        bool operator==(const Iterator& other) const { return !(*this != other); }

    private:
        List* list_;
        int index_;
    };
    using iterator = Iterator<UnorderedList, T>;
    using const_iterator = Iterator<const UnorderedList, const T>;
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, 0}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, 0}; }

private:
    void Grow() {
        const int capacity = m_capacity + std::max(m_capacity, 2);
        std::vector<T> storage(static_cast<size_t>(capacity));
        for (int i = 0; i < m_count; ++i) storage[static_cast<size_t>(i)] = std::move(m_array[static_cast<size_t>(i)]);
        m_array = std::move(storage);
        m_capacity = capacity;
    }

    std::vector<T> m_array;
    int m_count = 0;
    int m_capacity = 0;
};

}  // namespace Zarn
