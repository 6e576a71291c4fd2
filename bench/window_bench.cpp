// The desktop game as a whole process on an X display: from process start to its window on
// screen and to the first picture drawn into it (the X server's damage report), its peak
// memory, and the share of a core it takes while the attract match plays. Each renderer
// setting is measured, and beside them another small X game when one is installed
// (lmemory, as a yardstick). Medians of several starts. It runs its own Xvfb, so nothing
// else on a shared display mixes in; --display uses $DISPLAY instead.
//
// The core share is taken once the intros are over and the attract match plays behind its
// overlay: the CPU and wall time of a run of skip + play frames past those of a run of skip.
//
//   bench_window [--app PATH] [--starts N] [--skip-frames N] [--play-frames N] [--compare CMD] [--display]
//                [--variant NAME=VAR=VALUE,... ...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct RunResult {
    bool ok = false;
    double mapped = -1;  // seconds from spawn to the first top-level window mapped
    double drawn = -1;   // seconds from spawn to the first drawing into a top-level window
    double exited = -1;  // seconds from spawn to exit
    double cpu = 0;      // user + system seconds
    double peakMiB = 0;
};

int damageEvent = 0;  // the damage extension's first event number

// Starts argv with extra environment entries; with killOnDraw the process is ended once its
// window shows a picture (for programs that do not quit by themselves).
RunResult Run(Display* dpy, const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
              bool killOnDraw) {
    RunResult r;
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
    for (const std::string& kv : extraEnv) {
        const std::string key = kv.substr(0, kv.find('=') + 1);
        std::erase_if(envStore, [&](const std::string& s) { return s.rfind(key, 0) == 0; });
        envStore.push_back(kv);
    }
    std::vector<char*> envp, args;
    for (std::string& s : envStore) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStore = argv;
    for (std::string& s : argStore) args.push_back(s.data());
    args.push_back(nullptr);

    XSync(dpy, True);  // drop the events of earlier runs
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double t0 = Now();
    const int err = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (err != 0) {
        std::fprintf(stderr, "bench_window: cannot start %s: %s\n", args[0], std::strerror(err));
        return r;
    }
    const Window root = DefaultRootWindow(dpy);
    int status = 0;
    rusage ru{};
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == root) {
                // Watched from birth: its first report is the first picture drawn into it.
                XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(dpy);
            } else if (ev.type == MapNotify && ev.xmap.event == root && r.mapped < 0) {
                r.mapped = Now() - t0;
            } else if (ev.type == damageEvent + XDamageNotify && r.drawn < 0) {
                r.drawn = Now() - t0;
                if (killOnDraw) kill(pid, SIGTERM);
            }
        }
        if (wait4(pid, &status, WNOHANG, &ru) == pid) break;
        if (Now() - t0 > 120) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &ru);
            std::fprintf(stderr, "bench_window: %s did not finish\n", args[0]);
            return r;
        }
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, 1);
    }
    r.exited = Now() - t0;
    r.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
            static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
    r.peakMiB = static_cast<double>(ru.ru_maxrss) / 1024.0;
    r.ok = r.drawn >= 0 && (killOnDraw || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    if (!r.ok) std::fprintf(stderr, "bench_window: %s failed (status %d)\n", args[0], status);
    return r;
}

// An X server of our own, on a display number of its own: Xvfb is tried on numbers from one
// drawn from the process id until one starts and takes connections.
struct OwnXvfb {
    pid_t pid = 0;
    ~OwnXvfb() { Stop(); }
    void Stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = 0;
    }
    bool Start() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const std::string display = ":" + std::to_string(200 + (getpid() + attempt * 37) % 700);
            std::vector<std::string> a = {"Xvfb",         display,     "-screen", "0",
                                          "1920x1080x24", "-nolisten", "tcp"};
            std::vector<char*> args;
            for (auto& s : a) args.push_back(s.data());
            args.push_back(nullptr);
            posix_spawn_file_actions_t fa;
            posix_spawn_file_actions_init(&fa);
            posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
            const int err = posix_spawnp(&pid, "Xvfb", &fa, nullptr, args.data(), environ);
            posix_spawn_file_actions_destroy(&fa);
            if (err != 0) {
                pid = 0;
                return false;
            }
            for (int i = 0; i < 100; ++i) {  // up to 5 s
                if (waitpid(pid, nullptr, WNOHANG) == pid) {
                    pid = 0;  // that number is taken: the next one
                    break;
                }
                if (Display* d = XOpenDisplay(display.c_str())) {
                    XCloseDisplay(d);
                    setenv("DISPLAY", display.c_str(), 1);
                    return true;
                }
                usleep(50000);
            }
            Stop();
        }
        return false;
    }
};

std::optional<std::string> FindProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    path += ":/usr/games";
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::filesystem::path p = std::filesystem::path(path.substr(start, end - start)) / name;
        if (access(p.c_str(), X_OK) == 0) return p.string();
        start = end + 1;
    }
    return std::nullopt;
}

struct Variant {
    std::string name;
    std::vector<std::string> env;
};

// NAME=VAR=VALUE,VAR2=VALUE2: a name and the environment entries it sets.
Variant ParseVariant(const std::string& v) {
    const auto eq = v.find('=');
    Variant var{v.substr(0, eq), {}};
    for (std::size_t at = eq; at != std::string::npos && at + 1 < v.size();) {
        const std::size_t comma = v.find(',', at + 1);
        var.env.push_back(v.substr(at + 1, comma == std::string::npos ? std::string::npos : comma - at - 1));
        at = comma;
    }
    return var;
}

}  // namespace

int main(int argc, char** argv) {
    std::string app = VARNHOLT_APP;
    std::string compare = "lmemory";
    int starts = 7, skipFrames = 450, playFrames = 240;
    bool ownDisplay = true;
    std::vector<Variant> variants;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--app" && more) {
            app = argv[++i];
        } else if (a == "--starts" && more) {
            starts = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--play-frames" && more) {
            playFrames = std::max(2, std::atoi(argv[++i]));
        } else if (a == "--skip-frames" && more) {
            skipFrames = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--compare" && more) {
            compare = argv[++i];
        } else if (a == "--display") {
            ownDisplay = false;
        } else if (a == "--variant" && more) {
            variants.push_back(ParseVariant(argv[++i]));
        } else {
            std::fprintf(stderr,
                         "usage: bench_window [--app PATH] [--starts N] [--skip-frames N] [--play-frames N] [--compare CMD] "
                         "[--display] [--variant NAME=VAR=VALUE,... ...]\n");
            return 2;
        }
    }
    if (variants.empty())
        variants = {{"default", {}},
                    {"VARNHOLT_RENDERER=software", {"VARNHOLT_RENDERER=software"}},
                    {"VARNHOLT_RENDERER=accelerated", {"VARNHOLT_RENDERER=accelerated"}}};

    OwnXvfb xvfb;
    if (ownDisplay && !xvfb.Start()) {
        std::printf("bench_window: cannot start Xvfb (Debian's xvfb); skipped\n");
        return 0;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::printf("bench_window: cannot open the display; skipped\n");
        return 0;
    }
    // A top-level window may be gone before its damage watch reaches the server (a program's
    // short-lived window): an error for that run's figures, not the end of the whole run.
    XSetErrorHandler([](Display*, XErrorEvent* e) {
        if (e->error_code != BadDrawable && e->error_code != BadWindow)
            std::fprintf(stderr, "bench_window: X error %d\n", e->error_code);
        return 0;
    });
    int damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::printf("bench_window: the display has no damage extension; skipped\n");
        return 0;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);

    const std::filesystem::path data = std::filesystem::temp_directory_path() / "varnholt-bench-window";
    std::filesystem::create_directories(data);
    const std::string dataEnv = "VARNHOLT_DATA_DIR=" + data.string();
    std::printf("%s on display %s: medians of %d starts; core share over frames %d to %d (the attract match)\n",
                app.c_str(), std::getenv("DISPLAY"), starts, skipFrames, skipFrames + playFrames);
    std::printf("%-32s %10s %12s %10s %8s\n", "program", "window ms", "1st frame ms", "peak MiB", "core %");
    for (const Variant& v : variants) {
        std::vector<std::string> env = v.env;
        env.push_back(dataEnv);
        std::vector<double> mapped, drawn, peak, share;
        for (int i = 0; i < starts; ++i) {
            const RunResult r = Run(dpy, {app, "--frames", "1", "--seed", "1"}, env, false);
            if (!r.ok) break;
            mapped.push_back(r.mapped * 1000);
            drawn.push_back(r.drawn * 1000);
            peak.push_back(r.peakMiB);
        }
        if (drawn.empty()) {
            std::printf("%-32s failed to run\n", v.name.c_str());
            continue;
        }
        // The core share while playing: the CPU and wall time of a run past those of a shorter one.
        for (int i = 0; i < 3; ++i) {
            const RunResult one = Run(dpy, {app, "--frames", std::to_string(skipFrames), "--seed", "1"}, env, false);
            const RunResult play =
                Run(dpy, {app, "--frames", std::to_string(skipFrames + playFrames), "--seed", "1"}, env, false);
            if (!one.ok || !play.ok) break;
            share.push_back(100 * (play.cpu - one.cpu) / std::max(1e-6, play.exited - one.exited));
        }
        std::printf("%-32s %10.1f %12.1f %10.1f %8.1f\n", v.name.c_str(), Median(mapped), Median(drawn),
                    Median(peak), Median(share));
    }
    if (const auto cmp = FindProgram(compare)) {
        std::vector<double> mapped, drawn, peak;
        for (int i = 0; i < starts; ++i) {
            const RunResult r = Run(dpy, {*cmp}, {}, true);
            if (!r.ok) break;
            mapped.push_back(r.mapped * 1000);
            drawn.push_back(r.drawn * 1000);
            peak.push_back(r.peakMiB);
        }
        if (!mapped.empty())
            std::printf("%-32s %10.1f %12.1f %10.1f %8s\n", compare.c_str(), Median(mapped), Median(drawn),
                        Median(peak), "-");
    } else {
        std::printf("%s is not installed: no yardstick beside the game\n", compare.c_str());
    }
    XCloseDisplay(dpy);
    return 0;
}
