// The check every component with a `wiring` runs when it wakes: the names of its plain pointer
// fields left null. A field the component can do without is declared `Engine::Optional<T*>`
// (Engine/Core/Optional.h) and is never reported; other fields (numbers, lists) are data.
//
// C++20 cannot list a struct's members, so the walk leans on two standard tricks, both kept to
// this file: a `Wiring` is an aggregate, so its field count is the number of initialisers it
// accepts and structured bindings reach each field; and a field's name is read from the
// compiler's own spelling of a template argument that points at that field.
#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::WiringCheck {

namespace Detail {

// Converts to any field type; only ever named in unevaluated code.
struct AnyField {
    template <class T> operator T() const;
};

template <class W, class... Fields> consteval std::size_t FieldCount() {
    if constexpr (requires { W{Fields{}..., AnyField{}}; })
        return FieldCount<W, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

inline constexpr std::size_t MaxFields = 20;

// References to every field of `wiring`, in declaration order.
template <class W> constexpr auto Tie(W& wiring) {
    constexpr std::size_t count = FieldCount<std::remove_const_t<W>>();
    static_assert(count <= MaxFields, "a Wiring this long wants splitting (or a longer walk here)");
    if constexpr (count == 0) {
        return std::tie();
    } else if constexpr (count == 1) {
        auto& [a] = wiring;
        return std::tie(a);
    } else if constexpr (count == 2) {
        auto& [a, b] = wiring;
        return std::tie(a, b);
    } else if constexpr (count == 3) {
        auto& [a, b, c] = wiring;
        return std::tie(a, b, c);
    } else if constexpr (count == 4) {
        auto& [a, b, c, d] = wiring;
        return std::tie(a, b, c, d);
    } else if constexpr (count == 5) {
        auto& [a, b, c, d, e] = wiring;
        return std::tie(a, b, c, d, e);
    } else if constexpr (count == 6) {
        auto& [a, b, c, d, e, f] = wiring;
        return std::tie(a, b, c, d, e, f);
    } else if constexpr (count == 7) {
        auto& [a, b, c, d, e, f, g] = wiring;
        return std::tie(a, b, c, d, e, f, g);
    } else if constexpr (count == 8) {
        auto& [a, b, c, d, e, f, g, h] = wiring;
        return std::tie(a, b, c, d, e, f, g, h);
    } else if constexpr (count == 9) {
        auto& [a, b, c, d, e, f, g, h, i] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i);
    } else if constexpr (count == 10) {
        auto& [a, b, c, d, e, f, g, h, i, j] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (count == 11) {
        auto& [a, b, c, d, e, f, g, h, i, j, k] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k);
    } else if constexpr (count == 12) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l);
    } else if constexpr (count == 13) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m);
    } else if constexpr (count == 14) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    } else if constexpr (count == 15) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    } else if constexpr (count == 16) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p);
    } else if constexpr (count == 17) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q);
    } else if constexpr (count == 18) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r);
    } else if constexpr (count == 19) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s);
    } else if constexpr (count == 20) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t] = wiring;
        return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t);
    }
}

// Never defined: only the addresses of its fields are taken, at compile time.
template <class W> struct FakeHolder { const W fakeWiringValue; };
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wundefined-var-template"
#pragma clang diagnostic ignored "-Wundefined-internal"
#endif
template <class W> extern const FakeHolder<W> FakeWiring;

template <class T> struct FieldAddress { const T* address; };
template <auto Field> consteval std::string_view Spelling() {
    return __PRETTY_FUNCTION__;
}

// gcc spells the argument `{(& FakeWiring<...>...fakeWiringValue.Ns::Owner<T>::Wiring::name)}`, clang
// `{&FakeWiring.fakeWiringValue.name}]`: the name runs from the last ':' or '.' to the closing brackets.
consteval std::string_view LastIdentifier(std::string_view spelling) {
    const std::string_view marker = "fakeWiringValue.";
    const std::size_t start = spelling.find(marker) + marker.size();
    const std::size_t gccEnd = spelling.find(")}", start);
    const std::size_t end = gccEnd != std::string_view::npos ? gccEnd : spelling.find("}]", start);
    const std::string_view path = spelling.substr(start, end - start);
    const std::size_t separator = path.find_last_of(":.");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

template <class W, std::size_t I> consteval std::string_view FieldName() {
    using Field = std::remove_cvref_t<std::tuple_element_t<I, decltype(Tie(FakeWiring<W>.fakeWiringValue))>>;
    constexpr FieldAddress<Field> field{&std::get<I>(Tie(FakeWiring<W>.fakeWiringValue))};
    return LastIdentifier(Spelling<field>());
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

} // namespace Detail

// The field names of `wiring` whose required pointer is null, in declaration order.
template <class W> std::vector<std::string_view> Missing(const W& wiring) {
    static_assert(std::is_aggregate_v<W>, "a Wiring is a plain struct of fields");
    std::vector<std::string_view> missing;
    const auto fields = Detail::Tie(wiring);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        auto check = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>) {
            using Field = std::remove_cvref_t<std::tuple_element_t<Index, decltype(fields)>>;
            if constexpr (std::is_pointer_v<Field>)
                if (std::get<Index>(fields) == nullptr) missing.push_back(Detail::FieldName<W, Index>());
        };
        (check(std::integral_constant<std::size_t, I>{}), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
    return missing;
}

} // namespace Engine::WiringCheck
