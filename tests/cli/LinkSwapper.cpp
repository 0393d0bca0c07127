// SPDX-License-Identifier: GPL-3.0-or-later
// The other user of a shared folder, as quick as a program can be: whenever a save renames a file
// into the folder or makes one there, it renames links to the victim over each name it owns, again
// and again for a while, so that whatever the save then does by name lands on the victim. A name
// starting ".sync" is answered on standard output once every event before it is handled; SIGTERM
// prints the number of swaps. Usage: link_swapper FOLDER VICTIM NAME...
#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t swaps = 0;
// How many links a burst swaps in.
constexpr int Rounds = 400;

void Report(int) {
    char text[16];
    int at = sizeof text;
    text[--at] = '\n';
    for (int left = swaps; at == 15 || left > 0; left /= 10)
        text[--at] = char('0' + left % 10);
    (void)!::write(STDOUT_FILENO, text + at, sizeof text - size_t(at));
    _exit(0);
}

bool StartsWith(const char* name, const char* prefix) {
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// Links to the victim made ahead, so that a burst spends one call on each swap.
class LinkPool {
public:
    LinkPool(int folder, const char* victim) : folder_(folder), victim_(victim) { Fill(); }
    // The next link's name, or nullptr once the pool is used up.
    const char* Take() { return taken_ < ready_.size() ? ready_[taken_++].c_str() : nullptr; }
    // Makes links for the ones taken.
    void Fill() {
        ready_.erase(ready_.begin(), ready_.begin() + long(taken_));
        taken_ = 0;
        while (ready_.size() < size_t(Rounds)) {
            std::string name = ".swap" + std::to_string(made_++);
            if (::symlinkat(victim_, folder_, name.c_str()) == 0)
                ready_.push_back(std::move(name));
        }
    }

private:
    int folder_;
    const char* victim_;
    std::vector<std::string> ready_;
    size_t taken_ = 0;
    long made_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4)
        return 2;
    const int folder = ::open(argv[1], O_RDONLY | O_DIRECTORY);
    const std::vector<std::string> owned(argv + 3, argv + argc);
    const int watch = ::inotify_init();
    if (folder < 0 || watch < 0 ||
        ::inotify_add_watch(watch, argv[1], IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM) < 0)
        return 2;
    std::signal(SIGTERM, Report);
    LinkPool pool(folder, argv[2]);
    std::unordered_set<uint32_t> ours; // the cookies of our own renames
    std::printf("ready\n");
    std::fflush(stdout);
    alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        if (got <= 0)
            return 1;
        const std::string* target = nullptr;
        std::vector<std::string> synced;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            const char* name = event->len ? event->name : "";
            if (StartsWith(name, ".sync")) {
                if (event->mask & IN_CREATE)
                    synced.emplace_back(name);
                continue;
            }
            if (event->mask & IN_MOVED_FROM) {
                if (StartsWith(name, ".swap"))
                    ours.insert(event->cookie);
                continue;
            }
            if ((event->mask & IN_MOVED_TO && ours.erase(event->cookie)) ||
                StartsWith(name, ".swap"))
                continue;
            // The test's own new targets and planted links are not a save's doing.
            struct stat status {};
            if (event->mask & IN_CREATE &&
                (std::find(owned.begin(), owned.end(), name) != owned.end() ||
                 (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                  S_ISLNK(status.st_mode))))
                continue;
            // The owned name the save's file is named after.
            for (const std::string& each : owned)
                if (std::strstr(name, each.c_str()))
                    target = &each;
        }
        // The save's next step by name follows closely: links are swapped in over and over for a
        // while, so that one lands between the save's rename and what it does after.
        if (target) {
            while (const char* link = pool.Take())
                if (::renameat(folder, link, folder, target->c_str()) == 0)
                    swaps = swaps + 1;
            pool.Fill();
        }
        // Answered once the burst is over, so that the test goes on only then.
        for (const std::string& name : synced)
            std::printf("%s\n", name.c_str());
        std::fflush(stdout);
    }
}
