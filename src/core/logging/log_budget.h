// A budget of log lines for each source, refilled over time: a quiet source may write a burst of lines at once, and
// then as many as come back each second. What a source writes beyond its budget is only counted, so that one line can
// tell it. Safe on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/seconds.h"

namespace corvane {

class LogBudget final {
public:
    // Where the table of sources is full, newcomers share this one budget.
    static constexpr std::string_view SharedSource = "other sources";

    struct Limits {
        double Burst = 0;
        double PerSecond = 0;
        // How long a count of left-out lines waits at most before it is told.
        Seconds FoldInterval{10};
        std::size_t MaxSources = 4096;
    };

    // What becomes of one line. LeftOut, when not 0, is the count of the source's lines that were left out before
    // it: tell it now, before the line if that is admitted.
    struct Verdict {
        bool IsAdmitted = false;
        std::uint64_t LeftOut = 0;
    };

    struct LeftOutLines {
        std::string Source;
        std::uint64_t Count = 0;
    };

    explicit LogBudget(Limits limits) : limits(limits) {}

    Verdict Take(std::string_view source, Seconds now);
    // The counts that have waited for the fold interval, of sources that have gone quiet; each is told once. Looks at
    // most once a second, and forgets meanwhile the sources that are as good as new.
    std::vector<LeftOutLines> TakeOverdue(Seconds now);
    // The count of one source's left-out lines, due or not, for a source that is about to go: told once.
    std::uint64_t TakeLeftOut(std::string_view source);

private:
    struct Account {
        double Tokens = 0;
        Seconds Refilled{};
        std::uint64_t LeftOut = 0;
        Seconds FirstLeftOut{};
    };

    Account& AccountOf(std::string_view source, Seconds now);
    void Refill(Account& account, Seconds now) const;
    bool IsDue(const Account& account, Seconds now) const {
        return account.LeftOut > 0 && now - account.FirstLeftOut >= limits.FoldInterval;
    }
    // Forgets the sources whose budget is whole again and that owe no count: they are as good as new.
    void ForgetSettled(Seconds now);

    const Limits limits;
    std::mutex mutex;
    std::map<std::string, Account, std::less<>> accounts;
    Seconds lastSweep{};
    std::optional<Seconds> lastOverdueScan;
};

}  // namespace corvane
