#pragma once
// A list that hands out its elements in a shuffled order, each once before any repeats.
// It reshuffles when its element count changed by more than one since the last shuffle, so
// adding or removing a single element keeps the running order. Draws come from the process
// random engine (Engine::Random).
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Vorn::Utility {

template <class T>
class RandomList : public std::vector<T> {
public:
    RandomList() = default;
    explicit RandomList(size_t capacity) { this->reserve(capacity); }
    RandomList(std::initializer_list<T> items) : std::vector<T>(items) {}
    explicit RandomList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    // The next element; T{} for an empty list. Right after a shuffle the second element
    // comes first.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (count - last_shuffled > 1 || last_shuffled - count > 1) {
            Engine::Random::Shuffle(static_cast<std::vector<T>&>(*this));
            last_shuffled = count;
            index = 0;
        }
        // An index written from outside, or left beyond a list that shrank, starts over.
        index = (index + 1 >= count || index + 1 < 0) ? 0 : index + 1;
        return (*this)[static_cast<size_t>(index)];
    }
    // The next Get reshuffles.
    void ForceShuffle() { last_shuffled = kNeverShuffled; }

    // Position of the element returned last; may be set.
    int index = 0;

private:
    static constexpr int kNeverShuffled = -3;
    int last_shuffled = kNeverShuffled;
};

}  // namespace Vorn::Utility
