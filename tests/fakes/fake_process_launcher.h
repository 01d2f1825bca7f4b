#pragma once
// Records started programs and shell requests; a test can act for the started
// program (for instance change the add-on list as the simulator would).

#include <functional>
#include <vector>

#include "platform/process_launcher.h"

namespace setvora::testing {

struct StartedProgram {
    std::string executable;
    std::string commandLine;
};

struct ShellRequest {
    bool ownedByWindow;
    std::string verb;
    std::string file;
    std::optional<std::string> parameters;
    std::string workingFolder;
    int showState;
};

class FakeProcessLauncher : public ProcessLauncher {
public:
    std::vector<StartedProgram> started;
    std::vector<ShellRequest> shellRequests;
    // Acts for the started program; by default it starts and ends at once.
    std::function<RunResult(const StartedProgram&)> onRun;

    RunResult RunHidden(const std::string& executable, const std::string& commandLine) override {
        started.push_back({executable, commandLine});
        if (onRun) return onRun(started.back());
        RunResult result;
        result.started = true;
        return result;
    }

    void ShellExecute(bool ownedByWindow, const std::string& verb, const std::string& file,
                      const std::optional<std::string>& parameters, const std::string& workingFolder,
                      int showState) override {
        shellRequests.push_back({ownedByWindow, verb, file, parameters, workingFolder, showState});
    }
};

}  // namespace setvora::testing
