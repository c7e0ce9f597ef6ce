#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"

namespace qv {

// Creates components from their type names, for scene data and cloning.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static bool Add() {
        return AddFactory(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    static bool AddFactory(std::string_view typeName, Factory factory);
    // nullptr for an unknown type name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    static std::vector<std::string> TypeNames();
};

// Registers a component type from its .cpp file:  QV_REGISTER_COMPONENT(HeroController)
#define QV_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool kRegistered##Type = ::qv::ComponentRegistry::Add<Type>()

}  // namespace qv
