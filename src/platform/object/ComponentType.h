#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/object/Component.h"

namespace qv {

// A small number for each component class, so that finding a component by its class compares numbers rather
// than walking the language's type information. Whether one class derives from another is asked of the
// language once per pair of classes and remembered. For the main thread, as the scenes are.
class ComponentType {
public:
    // The number of the class a component is an instance of, taken when it joins its object.
    static int Of(const Component& component) { return IdOf(typeid(component)); }
    template <class T>
    static int Of() {
        static const int id = IdOf(typeid(T));
        return id;
    }

    // The component as a T (a class it is or derives from), else nullptr: as dynamic_cast, by the numbers.
    template <class T, class C>
    static auto* As(C* component) {
        using Wanted = std::conditional_t<std::is_const_v<C>, const T, T>;
        if constexpr (std::is_same_v<std::remove_const_t<T>, Component>) {
            return static_cast<Wanted*>(component);
        } else {
            if (component == nullptr || !Is(component->typeId_, Of<std::remove_const_t<T>>(),
                                            [component] { return dynamic_cast<Wanted*>(component) != nullptr; })) {
                return static_cast<Wanted*>(nullptr);
            }
            if constexpr (std::is_base_of_v<Component, T>) return static_cast<Wanted*>(component);
            else return dynamic_cast<Wanted*>(component);
        }
    }

private:
    static constexpr int kRemembered = 512;

    static int IdOf(const std::type_info& type);
    // Whether class actual is or derives from class wanted; derives() answers the first time a pair is asked.
    template <class Derives>
    static bool Is(int actual, int wanted, Derives derives) {
        if (actual == wanted) return true;
        if (actual < 0 || actual >= kRemembered || wanted >= kRemembered) return derives();
        signed char& known = relations_[actual][wanted];
        if (known == 0) known = derives() ? 1 : -1;
        return known > 0;
    }

    static signed char relations_[kRemembered][kRemembered];  // 0 not asked yet, 1 derives, -1 does not
};

}  // namespace qv
