#pragma once
#include <memory>
#include <string>
#include <vector>

#include "forms/RuntimeError.h"

namespace qlb {

class Form;

// A control array such as Text1(0..19): elements created at design, read by
// index; an index outside the array throws "Control array element doesn't
// exist" (340).
template <class T>
class ControlArray {
public:
    template <class... Args>
    ControlArray(Form& f, const std::string& name, int count, Args&&... args) {
        for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<T>(f, name, args..., i));
    }
    T& operator()(int i) const {
        if (i < 0 || i >= static_cast<int>(items_.size()))
            throw RuntimeError(340, "Control array element '" + std::to_string(i) + "' doesn't exist");
        return *items_[static_cast<std::size_t>(i)];
    }
    int count() const { return static_cast<int>(items_.size()); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace qlb
