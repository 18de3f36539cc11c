// A source of values that can be narrowed before it is subscribed to. Each subscription has its own filter state.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/streams/subscription.h"

namespace corvane {

template <class T>
class Stream {
public:
    using Handler = std::function<void(const T&)>;
    using Source = std::function<Subscription(Lifetime, Handler)>;

    explicit Stream(Source source) : source(std::move(source)) {}

    Subscription Subscribe(Lifetime lifetime, Handler handler) const {
        return source(std::move(lifetime), std::move(handler));
    }

    Stream Where(std::function<bool(const T&)> predicate) const {
        return Through<T>([predicate](const T& value, const Handler& next) {
            if (predicate(value)) next(value);
        });
    }

    // Takes a function or a pointer to a member.
    template <class Selector>
    auto Select(Selector selector) const {
        using U = std::remove_cvref_t<std::invoke_result_t<Selector, const T&>>;
        return Through<U>([selector](const T& value, const auto& next) { next(std::invoke(selector, value)); });
    }

    // Drops a value that equals the one before it. Values without equality are all new.
    Stream DistinctUntilChanged() const {
        if constexpr (std::equality_comparable<T>) {
            return Through<T>([last = std::optional<T>()](const T& value, const Handler& next) mutable {
                if (last.has_value() && *last == value) return;
                last.emplace(value);
                next(value);
            });
        } else {
            return *this;
        }
    }

    Stream Skip(int count) const {
        return Through<T>([count](const T& value, const Handler& next) mutable {
            if (count > 0) {
                --count;
            } else {
                next(value);
            }
        });
    }

    Stream Take(int count) const {
        return Through<T>([count](const T& value, const Handler& next) mutable {
            if (count <= 0) return;
            --count;
            next(value);
        });
    }

private:
    template <class U, class Stage>
    Stream<U> Through(Stage stage) const {
        return Stream<U>([source = source, stage](Lifetime lifetime, std::function<void(const U&)> next) {
            return source(std::move(lifetime),
                          [stage = stage, next = std::move(next)](const T& value) mutable { stage(value, next); });
        });
    }

    Source source;
};

}  // namespace corvane
