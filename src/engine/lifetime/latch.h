// A flag that is set once and then runs its callbacks: what lifetimes and cancellation tokens are made of.
// Any thread may read the flag; everything else belongs to the frame loop.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace corvane {

class Registration;

class Latch final : public std::enable_shared_from_this<Latch> {
public:
    bool IsSet() const { return isSet; }
    void Set();

    // Runs the callback at once when the flag is already set.
    [[nodiscard]] Registration OnSet(std::function<void()> callback);

private:
    friend Registration;

    std::atomic<bool> isSet = false;
    std::uint64_t nextId = 0;
    std::map<std::uint64_t, std::function<void()>> callbacks;
};

// Keeps a callback registered with a lifetime or a cancellation token for as long as it exists.
class Registration final {
public:
    Registration() = default;
    Registration(Registration&&) noexcept = default;
    Registration& operator=(Registration&& other) noexcept;
    ~Registration() { Release(); }

private:
    friend Latch;

    Registration(std::weak_ptr<Latch> latch, std::uint64_t id) : latch(std::move(latch)), id(id) {}
    void Release();

    std::weak_ptr<Latch> latch;
    std::uint64_t id = 0;
};

}  // namespace corvane
