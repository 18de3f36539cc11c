/*
 * Keeps a token bucket for each source: a line costs one token, and time brings tokens back up to
 * the burst. Take decides on a single line and counts those it refuses, while TakeOverdue and
 * TakeLeftOut hand over counts that no later line has fetched. Handing over a count sets it to 0,
 * so it is told once. The public methods hold the mutex, and the private helpers rely on that.
 */
#include "core/logging/log_budget.h"

#include <algorithm>

namespace corvane {
namespace {

// A sweep costs a pass over the table, so it runs at most this often.
constexpr Seconds SweepInterval{1};

}  // namespace

LogBudget::Verdict LogBudget::Take(std::string_view source, Seconds now) {
    const std::scoped_lock lock(mutex);
    Account& account = AccountOf(source, now);
    Refill(account, now);
    Verdict verdict;
    if (account.Tokens >= 1) {
        account.Tokens -= 1;
        verdict.IsAdmitted = true;
    } else if (account.LeftOut++ == 0) {
        account.FirstLeftOut = now;
    }
    // Checked for refused lines too, so a source that never pauses still has its count told once
    // per fold interval.
    if (IsDue(account, now)) verdict.LeftOut = std::exchange(account.LeftOut, 0);
    return verdict;
}

std::vector<LogBudget::LeftOutLines> LogBudget::TakeOverdue(Seconds now) {
    const std::scoped_lock lock(mutex);
    std::vector<LeftOutLines> overdue;
    if (lastOverdueScan && now - *lastOverdueScan < SweepInterval) return overdue;
    lastOverdueScan = now;
    for (auto& [source, account] : accounts) {
        if (IsDue(account, now)) overdue.push_back({source, std::exchange(account.LeftOut, 0)});
    }
    ForgetSettled(now);
    return overdue;
}

std::uint64_t LogBudget::TakeLeftOut(std::string_view source) {
    const std::scoped_lock lock(mutex);
    const auto account = accounts.find(source);
    return account == accounts.end() ? 0 : std::exchange(account->second.LeftOut, 0);
}

LogBudget::Account& LogBudget::AccountOf(std::string_view source, Seconds now) {
    if (const auto known = accounts.find(source); known != accounts.end()) return known->second;
    if (accounts.size() >= limits.MaxSources && now - lastSweep >= SweepInterval) ForgetSettled(now);
    const std::string_view key = accounts.size() < limits.MaxSources ? source : SharedSource;
    if (const auto shared = accounts.find(key); shared != accounts.end()) return shared->second;
    return accounts.emplace(std::string(key), Account{.Tokens = limits.Burst, .Refilled = now}).first->second;
}

void LogBudget::Refill(Account& account, Seconds now) const {
    // A time older than the last refill would take tokens away and move the account back.
    if (now <= account.Refilled) return;
    account.Tokens = std::min(limits.Burst, account.Tokens + (now - account.Refilled).count() * limits.PerSecond);
    account.Refilled = now;
}

void LogBudget::ForgetSettled(Seconds now) {
    lastSweep = now;
    std::erase_if(accounts, [&](const auto& each) {
        // Refills a copy, since an account gets its tokens only when it is used: an idle one may
        // look empty and yet be whole by now.
        Account refilled = each.second;
        Refill(refilled, now);
        return refilled.Tokens >= limits.Burst && refilled.LeftOut == 0;
    });
}

}  // namespace corvane
