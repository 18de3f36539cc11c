// What the sixteen parts of the show state have in common.
#pragma once

namespace corvane {

struct SubState {
    // Set by the reducer and cleared at the next publication. The published copy keeps it, which tells readers what
    // that publication is about. It never travels.
    bool Changed = false;
};

}  // namespace corvane
