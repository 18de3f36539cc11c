// The keys of the simulated headset's window, as its hint lists them. Whoever handles a key adds its line.
#pragma once

#include <string>
#include <vector>

namespace corvane {

class SimulatorKeys final {
public:
    struct Line {
        std::string Label;
        std::string Description;
    };

    void Add(std::string label, std::string description) {
        lines.push_back({std::move(label), std::move(description)});
    }
    const std::vector<Line>& Lines() const { return lines; }

private:
    std::vector<Line> lines;
};

}  // namespace corvane
