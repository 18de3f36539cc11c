// Decides whether the operator may quit the application: always in a development build, else by the tablet's model.
#pragma once

namespace corvane {

class QuitButtonControlService final {
public:
    QuitButtonControlService();

    bool IsQuitButtonAvailable() const;

private:
    bool isReleaseBuild;
};

}  // namespace corvane
