#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace qv {

class Component;
class GameObject;
class FieldVisitor;

// The kinds of public field a component can declare.
enum class FieldKind {
    boolean,
    integer,
    number,
    text,
    vector2,
    vector3,
    rotation,
    color,
    object,
    component,
    list,
    record
};

const char* FieldKindName(FieldKind kind);

// Type-specific operations for the kinds that are not plain values.
struct FieldOps {
    long long (*getInteger)(const void*) = nullptr;
    void (*setInteger)(void*, long long) = nullptr;
    long long minInteger = 0;  // the range setInteger takes without wrapping
    long long maxInteger = 0;
    Component* (*getComponent)(const void*) = nullptr;
    bool (*setComponent)(void*, Component*) = nullptr;  // false when the component is of another type
    const char* componentType = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void (*visitElement)(void*, std::size_t, FieldVisitor&) = nullptr;
    void (*visitRecord)(void*, FieldVisitor&) = nullptr;
};

// The values an integer or number field may take; scene data outside them is refused at load.
struct FieldRange {
    static constexpr double kUnbounded = std::numeric_limits<double>::infinity();

    double min = -kUnbounded;
    double max = kUnbounded;
    bool minIncluded = true;

    static constexpr FieldRange Between(double low, double high) { return {low, high, true}; }
    static constexpr FieldRange AtLeast(double low) { return {low, kUnbounded, true}; }
    // Above zero: speeds, steps and intervals that would stall or never end at zero.
    static constexpr FieldRange Positive() { return {0, kUnbounded, false}; }

    bool Contains(double value) const { return (minIncluded ? value >= min : value > min) && value <= max; }
    // "from 0 to 100", "at least 1", "above 0".
    std::string Describe() const;
};

// One declared field: its name, kind, the member it names and, for integers and numbers, its range.
struct FieldSlot {
    std::string_view name;
    FieldKind kind;
    void* address;
    const FieldOps* ops;
    std::optional<FieldRange> range;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
};

template <class T>
concept Record = requires(T& value, FieldVisitor& visitor) {
    value.VisitFields(visitor);
};

template <class T>
constexpr const char* ComponentTypeName() {
    if constexpr (requires { T::kTypeName; }) return T::kTypeName.data();
    else return "Component";
}

// Walks a component's public fields. A component lists each field once, an integer or number with its range
// where a value outside it is clearly wrong:
//   void VisitFields(FieldVisitor& v) override {
//       v("speedMove", speedMove, FieldRange::Positive()); v("target", target);
//   }
// and the same list serves scene loading, clone remapping and state dumps.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(const FieldSlot& slot) = 0;

    template <class T>
    void operator()(std::string_view name, T& member) {
        Visit(MakeSlot(name, member));
    }
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) void operator()(std::string_view name, T& member,
                                                                                  FieldRange range) {
        FieldSlot slot = MakeSlot(name, member);
        slot.range = range;
        Visit(slot);
    }

    template <class T>
    static FieldSlot MakeSlot(std::string_view name, T& member);
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
const FieldOps* IntegerOps() {
    using Stored = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    using Limits = std::numeric_limits<Stored>;
    constexpr bool widerThanSigned = std::is_unsigned_v<Stored> && sizeof(Stored) >= sizeof(long long);
    static const FieldOps ops{
        .getInteger = [](const void* p) { return static_cast<long long>(*static_cast<const T*>(p)); },
        .setInteger = [](void* p, long long v) { *static_cast<T*>(p) = static_cast<T>(v); },
        .minInteger = static_cast<long long>(Limits::min()),
        .maxInteger = widerThanSigned ? std::numeric_limits<long long>::max() : static_cast<long long>(Limits::max())};
    return &ops;
}

template <class T>
const FieldOps* ComponentOps() {
    static const FieldOps ops{.getComponent = [](const void* p) -> Component* { return *static_cast<T* const*>(p); },
                              .setComponent =
                                  [](void* p, Component* c) {
                                      if (c == nullptr) {
                                          *static_cast<T**>(p) = nullptr;
                                          return true;
                                      }
                                      T* typed = dynamic_cast<T*>(c);
                                      if (typed == nullptr) return false;
                                      *static_cast<T**>(p) = typed;
                                      return true;
                                  },
                              .componentType = ComponentTypeName<T>()};
    return &ops;
}

template <class T>
const FieldOps* ListOps() {
    static const FieldOps ops{
        .size = [](const void* p) { return static_cast<const std::vector<T>*>(p)->size(); },
        .resize = [](void* p, std::size_t n) { static_cast<std::vector<T>*>(p)->resize(n); },
        .visitElement = [](void* p, std::size_t i, FieldVisitor& v) { v("", (*static_cast<std::vector<T>*>(p))[i]); }};
    return &ops;
}

template <class T>
const FieldOps* RecordOps() {
    static const FieldOps ops{.visitRecord = [](void* p, FieldVisitor& v) { static_cast<T*>(p)->VisitFields(v); }};
    return &ops;
}

}  // namespace detail

template <class T>
FieldSlot FieldVisitor::MakeSlot(std::string_view name, T& member) {
    void* address = static_cast<void*>(&member);
    if constexpr (std::is_same_v<T, bool>) return {name, FieldKind::boolean, address, nullptr};
    else if constexpr (std::is_same_v<T, float>) return {name, FieldKind::number, address, nullptr};
    else if constexpr (std::is_same_v<T, std::string>) return {name, FieldKind::text, address, nullptr};
    else if constexpr (std::is_same_v<T, Vector2>) return {name, FieldKind::vector2, address, nullptr};
    else if constexpr (std::is_same_v<T, Vector3>) return {name, FieldKind::vector3, address, nullptr};
    else if constexpr (std::is_same_v<T, Quaternion>) return {name, FieldKind::rotation, address, nullptr};
    else if constexpr (std::is_same_v<T, Color>) return {name, FieldKind::color, address, nullptr};
    else if constexpr (std::is_same_v<T, GameObject*>) return {name, FieldKind::object, address, nullptr};
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return {name, FieldKind::integer, address, detail::IntegerOps<T>()};
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>)
        return {name, FieldKind::component, address, detail::ComponentOps<std::remove_pointer_t<T>>()};
    else if constexpr (detail::IsVector<T>::value) {
        static_assert(!std::is_same_v<typename T::value_type, bool>, "use std::vector<int> for flags");
        return {name, FieldKind::list, address, detail::ListOps<typename T::value_type>()};
    } else if constexpr (Record<T>) return {name, FieldKind::record, address, detail::RecordOps<T>()};
    else static_assert(sizeof(T) == 0, "this member type cannot be a public field");
}

// Collects the slots of one field list in order.
class FieldCollector final : public FieldVisitor {
public:
    std::vector<FieldSlot> slots;
    void Visit(const FieldSlot& slot) override { slots.push_back(slot); }
};

}  // namespace qv
