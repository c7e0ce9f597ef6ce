#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Operations.h"

namespace qv {

// Creates components from their type names, for scene data and cloning, and keeps the operations each
// type can be called by. Types are added by the registration function of the layer that owns them.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Adds T under its type name, with the operations it declares in a static
    // `OperationTable DeclareOperations()`. A type name or an operation taken twice throws RegistrationError.
    template <class T>
    static void Add(std::string_view owner) {
        AddFactory(
            T::kTypeName, owner, [] { return std::make_unique<T>(); },
            []() -> OperationTable {
                if constexpr (requires { T::DeclareOperations(); }) return T::DeclareOperations();
                else return OperationTable{};
            });
    }
    static void AddFactory(std::string_view typeName, std::string_view owner, Factory factory,
                           const std::function<OperationTable()>& declareOperations);
    // nullptr for an unknown type name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    // The operations of a registered type; an empty table for any other.
    static const OperationTable& Operations(std::string_view typeName);
};

}  // namespace qv
