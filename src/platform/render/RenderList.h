#pragma once

#include <algorithm>
#include <vector>

namespace qv {

// The enabled components of one kind, in the order they were enabled.
template <class T>
class RenderList {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& items() const { return items_; }
    T* first() const { return items_.empty() ? nullptr : items_.front(); }

private:
    std::vector<T*> items_;
};

}  // namespace qv
