#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object/NamedRegistry.h"

namespace qv {

class Behaviour;

// The parameterless operations a behaviour class can be called by name: delayed calls and animation events.
// A registered class declares them in a static `OperationTable DeclareOperations()`, read when it is registered.
class OperationTable {
public:
    struct Entry {
        std::string_view name;
        std::function<void(Behaviour&)> call;
    };

    OperationTable() = default;

    // Throws RegistrationError when a name is listed twice.
    template <class T>
    static OperationTable Of(std::initializer_list<std::pair<std::string_view, void (T::*)()>> operations) {
        OperationTable table;
        for (const auto& [name, method] : operations) {
            if (table.Find(name) != nullptr)
                throw RegistrationError("operation '" + std::string(name) + "' is listed twice");
            // Captured by copy into a variable of its own: clang 14 cannot capture a structured binding.
            table.entries_.push_back(
                {name, [method = method](Behaviour& target) { (static_cast<T&>(target).*method)(); }});
        }
        return table;
    }

    const Entry* Find(std::string_view name) const {
        for (const Entry& entry : entries_) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace qv
