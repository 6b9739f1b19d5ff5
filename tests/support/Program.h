#pragma once
// The real purrflux program as a child process: started with arguments, its two output
// streams kept in files, waited for; signals can be sent to it meanwhile.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

struct ProgramOutcome {
    int status = -1;  // exit status, -1 when it did not exit by itself
    int signal = 0;   // the signal that ended it, if one did
    std::string out, err;
};

class Program {
public:
    // Starts purrflux (or `binary`) with `args`; standard output and error go to files in
    // `outputDir`. `extraEnv` entries ("NAME=value") are added to the environment, in place
    // of a variable of the same name.
    Program(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
            const std::vector<std::string>& extraEnv = {}, const std::string& binary = PURRFLUX_BINARY)
        : outFile_(outputDir / "program-out.txt"), errFile_(outputDir / "program-err.txt") {
        std::vector<std::string> argv{binary};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            bool replaced = false;
            for (const std::string& extra : extraEnv) {
                const auto name = extra.find('=');
                replaced = replaced || (name != std::string::npos && v.compare(0, name + 1, extra, 0, name + 1) == 0);
            }
            if (!replaced) env.push_back(v);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> a, e;
        for (auto& s : argv) a.push_back(s.data());
        a.push_back(nullptr);
        for (auto& s : env) e.push_back(s.data());
        e.push_back(nullptr);
        if (posix_spawn(&pid_, a[0], &actions, nullptr, a.data(), e.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Program() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    void Signal(int sig) const {
        if (pid_ > 0) ::kill(pid_, sig);
    }
    // True once `text` appears on its standard output (polled), false after `seconds`.
    bool WaitForOutput(const std::string& text, double seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (Slurp(outFile_).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    ProgramOutcome Wait() { return Wait(-1.0); }
    // The same, but a program still running after `seconds` (when not negative) is killed
    // (its signal is then SIGKILL): a program that hangs fails the test instead of stopping it.
    ProgramOutcome Wait(double seconds) {
        ProgramOutcome o;
        if (pid_ > 0) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            int raw = 0;
            pid_t ended = 0;
            while (seconds >= 0 && (ended = ::waitpid(pid_, &raw, WNOHANG)) == 0 &&
                   std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (ended == 0 && seconds >= 0) ::kill(pid_, SIGKILL);
            if (ended == pid_ || ::waitpid(pid_, &raw, 0) == pid_) {
                if (WIFEXITED(raw)) o.status = WEXITSTATUS(raw);
                if (WIFSIGNALED(raw)) o.signal = WTERMSIG(raw);
            }
            pid_ = -1;
        }
        o.out = Slurp(outFile_);
        o.err = Slurp(errFile_);
        return o;
    }

    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path outFile_, errFile_;
    pid_t pid_ = -1;
};

inline ProgramOutcome RunProgram(const std::vector<std::string>& args, const std::filesystem::path& outputDir,
                                 const std::vector<std::string>& extraEnv = {}, double maxSeconds = -1.0) {
    Program p(args, outputDir, extraEnv);
    return p.Wait(maxSeconds);
}
