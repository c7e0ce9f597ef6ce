#include "platform/object/ComponentRegistry.h"

#include <map>

#include "platform/device/Log.h"

namespace qv {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

bool ComponentRegistry::AddFactory(std::string_view typeName, Factory factory) {
    const auto [at, added] = Factories().emplace(std::string(typeName), std::move(factory));
    if (!added) Log::Error("component type '" + std::string(typeName) + "' is registered twice");
    return added;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const auto found = Factories().find(typeName);
    return found != Factories().end() ? found->second() : nullptr;
}

bool ComponentRegistry::Has(std::string_view typeName) { return Factories().contains(typeName); }

std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace qv
