#include "testsupport/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

namespace {

// In a forked child: runs body after prepare and ends the child with its result.
[[noreturn]] void EndWithBody(const std::function<bool()>& prepare, const std::function<int()>& body) {
    if (!prepare()) {
        ::_exit(127);
    }
    int result = 126;
    try {
        result = body();
    } catch (...) {
        result = 125;
    }
    ::_exit(result);
}

// Runs body in a forked child after prepare; the child's exit status, or -1.
int RunInChild(const std::function<bool()>& prepare, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        EndWithBody(prepare, body);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

constexpr uid_t kNobody = 65534;

// Gives up the superuser's rights for those of "nobody" in the group given (the group first: a
// user may not change it); a test run by a user has none to give up.
bool BecomeUnprivilegedUserInGroup(gid_t group) {
    return ::geteuid() != 0 ||
           (::setgroups(0, nullptr) == 0 && ::setgid(group) == 0 && ::setuid(kNobody) == 0);
}

bool BecomeUnprivilegedUser() {
    return BecomeUnprivilegedUserInGroup(kNobody);
}

// The process's address space in bytes (VmSize), 0 when unknown.
std::size_t AddressSpaceBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmSize:", 0) == 0) {
            return std::stoull(line.substr(7)) * 1024;
        }
    }
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

#if defined(__x86_64__)
constexpr std::uint32_t kNativeArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kNativeArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "the full disk's filter knows the system call numbers of x86-64 and AArch64 only"
#endif

sock_filter FilterStatement(unsigned code, std::uint32_t value) {
    return {static_cast<std::uint16_t>(code), 0, 0, value};
}

sock_filter FilterJump(unsigned code, std::uint32_t value, std::uint8_t ifTrue, std::uint8_t ifFalse) {
    return {static_cast<std::uint16_t>(code), ifTrue, ifFalse, value};
}

// A system call filter under which every write into a descriptor past the standard three
// fails with ENOSPC; the standard ones stay, so that a sanitizer can still report.
bool FailFileWritesAsOnAFullDisk() {
    const std::uint32_t writes[] = {__NR_write, __NR_pwrite64, __NR_writev, __NR_pwritev, __NR_pwritev2};
    std::vector<sock_filter> program = {
        FilterStatement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        FilterJump(BPF_JMP | BPF_JEQ | BPF_K, kNativeArchitecture, 1, 0),
        FilterStatement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        FilterStatement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    // A write jumps past the comparisons after its own and the allow to the descriptor's check.
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        program.push_back(FilterJump(BPF_JMP | BPF_JEQ | BPF_K, writes[i],
                                     static_cast<std::uint8_t>(std::size(writes) - i), 0));
    }
    program.push_back(FilterStatement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    // The descriptor's low half (little-endian), which holds all of it.
    program.push_back(FilterStatement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
    program.push_back(FilterJump(BPF_JMP | BPF_JGT | BPF_K, STDERR_FILENO, 0, 1));
    program.push_back(FilterStatement(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSPC));
    program.push_back(FilterStatement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

} // namespace

int RunInChildWithFullDisk(const std::function<int()>& body) {
    return RunInChild(FailFileWritesAsOnAFullDisk, body);
}

int RunInChildWithMemoryLimit(std::size_t headroomBytes, const std::function<int()>& body) {
    return RunInChild(
        [headroomBytes] {
            if (kAddressSanitizer) {
                return true; // its own mappings fail under an address-space limit
            }
            const std::size_t used = AddressSpaceBytes();
            const rlimit limit{used + headroomBytes, used + headroomBytes};
            return used > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0;
        },
        body);
}

int RunInChildWithFileSizeLimit(std::size_t maxFileBytes, const std::function<int()>& body) {
    return RunInChild(
        [maxFileBytes] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{maxFileBytes, maxFileBytes};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        body);
}

int RunInChildAsUser(const std::function<int()>& body) {
    return RunInChild(
        [] {
            if (!BecomeUnprivilegedUser()) {
                return false;
            }
            ::alarm(5);
            return true;
        },
        body);
}

pid_t StartChildAsUser(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        EndWithBody(BecomeUnprivilegedUser, body);
    }
    return child;
}

pid_t StartChildAsUserInOurGroup(const std::function<int()>& body) {
    const gid_t ours = ::getgid();
    const pid_t child = ::fork();
    if (child == 0) {
        EndWithBody([ours] { return BecomeUnprivilegedUserInGroup(ours); }, body);
    }
    return child;
}

} // namespace testsupport
