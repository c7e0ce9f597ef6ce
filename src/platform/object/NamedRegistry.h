#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// A name taken twice at start-up; the message names the kind of entry and both owners.
class RegistrationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Entries by name, each added once by its owner: the layer whose registration function adds it. Every layer
// registers at start-up, so a clash between two layers stops the program there instead of one entry
// silently replacing the other.
template <class Entry>
class NamedRegistry {
public:
    // kind names the entries in errors: "component", "script command", ...
    explicit NamedRegistry(std::string kind) : kind_(std::move(kind)) {}

    Entry& Add(std::string_view name, std::string_view owner, Entry entry) {
        if (const auto found = entries_.find(name); found != entries_.end()) {
            throw RegistrationError(kind_ + " '" + std::string(name) + "' registered by '" + found->second.owner +
                                    "' and again by '" + std::string(owner) + "'");
        }
        return entries_.emplace(std::string(name), Owned{std::string(owner), std::move(entry)}).first->second.entry;
    }

    Entry* Find(std::string_view name) { return FindIn(*this, name); }
    const Entry* Find(std::string_view name) const { return FindIn(*this, name); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, owned] : entries_) names.push_back(name);
        return names;
    }

private:
    template <class Self>
    static auto* FindIn(Self& self, std::string_view name) {
        const auto found = self.entries_.find(name);
        return found != self.entries_.end() ? &found->second.entry : nullptr;
    }

    struct Owned {
        std::string owner;
        Entry entry;
    };

    std::string kind_;
    std::map<std::string, Owned, std::less<>> entries_;
};

}  // namespace qv
