/*
 * Maps component type names to a factory and a table of operations. Both are stored as one entry
 * by AddFactory, and Create and Operations look that entry up by the same name.
 */
#include "platform/object/ComponentRegistry.h"

#include "platform/object/NamedRegistry.h"

namespace qv {
namespace {

struct ComponentType {
    ComponentRegistry::Factory factory;
    OperationTable operations;
};

NamedRegistry<ComponentType>& Types() {
    // Built on first call, so registration does not depend on the order in which statics are
    // initialised.
    static NamedRegistry<ComponentType> types("component");
    return types;
}

}  // namespace

void ComponentRegistry::AddFactory(std::string_view typeName, std::string_view owner, Factory factory,
                                   const std::function<OperationTable()>& declareOperations) {
    OperationTable operations;
    try {
        // Runs before Types().Add, so a type whose operations clash is not registered; the
        // rethrown error adds which component and owner were at fault.
        operations = declareOperations();
    } catch (const RegistrationError& error) {
        throw RegistrationError("component '" + std::string(typeName) + "' registered by '" + std::string(owner) +
                                "': " + error.what());
    }
    Types().Add(typeName, owner, {std::move(factory), std::move(operations)});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const ComponentType* type = Types().Find(typeName);
    return type != nullptr ? type->factory() : nullptr;
}

const OperationTable& ComponentRegistry::Operations(std::string_view typeName) {
    // Outlives every call, so the reference returned for an unknown name stays valid.
    static const OperationTable none;
    const ComponentType* type = Types().Find(typeName);
    return type != nullptr ? type->operations : none;
}

}  // namespace qv
