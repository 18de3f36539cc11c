// The outcome of an awaited operation together with the item that it concerned, so that a caller can start many,
// await them all and sort them out afterwards.
#pragma once

#include <exception>

#include "engine/tasks/task.h"

namespace corvane {

template <class TContext, class TValue = void>
struct Result {
    TContext Context{};
    bool Success = false;
    TValue Value{};
    std::exception_ptr Exception;

    static Result Succeeded(TContext context, TValue value) { return {std::move(context), true, std::move(value)}; }
    static Result Failed(TContext context, std::exception_ptr error) { return {std::move(context), false, {}, error}; }
};

template <class TContext>
struct Result<TContext, void> {
    TContext Context{};
    bool Success = false;
    std::exception_ptr Exception;

    static Result Succeeded(TContext context) { return {std::move(context), true}; }
    static Result Failed(TContext context, std::exception_ptr error) { return {std::move(context), false, error}; }
};

namespace TaskResultExtensions {

// Never throws: any error, cancellation included, becomes a failed result.
template <class TValue, class TContext>
Task<Result<TContext, TValue>> TryRun(Task<TValue> task, TContext context) {
    using Outcome = Result<TContext, TValue>;
    try {
        if constexpr (std::is_void_v<TValue>) {
            co_await task;
            co_return Outcome::Succeeded(context);
        } else {
            co_return Outcome::Succeeded(context, co_await task);
        }
    } catch (...) {
        co_return Outcome::Failed(context, std::current_exception());
    }
}

}  // namespace TaskResultExtensions
}  // namespace corvane
