// The launcher's own small runtime on x86-64 Linux, in place of the C library.
//
// The launcher starts once per file. The C library's start-up asks the
// processor for its features and cache sizes a few dozen times, and in a
// virtual machine each question traps to the hypervisor: about 0.8 ms a
// process, more than the launcher's whole work. So the launcher is linked
// without it, on the calls below, each a system call or a few lines, and the
// string calls of BareStrings.cpp. They
// keep the C library's names and meaning for what the launcher asks of them,
// no more: signal() sets only SIG_DFL and SIG_IGN, strtol() reads what the
// launcher's protocol sends, memory is never given back below 64 KB.
//
// No system header is included: their declarations would clash with these
// definitions' attributes. Every type is the kernel's own for x86-64.

using size_t = decltype(sizeof 0);
using ssize_t = long;

namespace {

long systemCall(long number, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0, long f = 0)
{
    long result = 0;
    register long r10 __asm__("r10") = d;
    register long r8 __asm__("r8") = e;
    register long r9 __asm__("r9") = f;
    __asm__ volatile("syscall"
                     : "=a"(result)
                     : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
                     : "rcx", "r11", "memory");
    return result;
}

enum Call : long
{
    Write = 1,
    Close = 3,
    Stat = 4,
    Mmap = 9,
    Munmap = 11,
    SigAction = 13,
    Access = 21,
    GetPid = 39,
    Socket = 41,
    Connect = 42,
    SendTo = 44,
    ReceiveFrom = 45,
    GetSocketOption = 55,
    Fork = 57,
    Execve = 59,
    Wait4 = 61,
    GetCwd = 79,
    Unlink = 87,
    ReadLink = 89,
    Umask = 95,
    GetEuid = 107,
    GetParentPid = 110,
    GetTid = 186,
    ThreadKill = 234,
    ExitGroup = 231
};

int errorNumber = 0;

// A system call's result as the C library gives it: -1 with errno set for
// the kernel's negative error.
long checked(long result)
{
    if (result < 0 && result > -4096) {
        errorNumber = int(-result);
        return -1;
    }
    return result;
}

[[noreturn]] void exitGroup(int status)
{
    for (;;)
        systemCall(ExitGroup, status);
}

size_t length(const char *text)
{
    size_t size = 0;
    while (text[size])
        ++size;
    return size;
}

[[noreturn]] void fail(const char *what)
{
    systemCall(Write, 2, long(what), long(length(what)));
    systemCall(Write, 2, long("\n"), 1);
    exitGroup(70);
}

// Memory: small blocks from a static arena, large ones mapped each on its
// own, every block after a header that keeps its size.
constexpr size_t Header = 16;
constexpr size_t LargeBlock = 64 * 1024;
alignas(16) char arena[1 << 20];
size_t arenaUsed = 0;

void *allocate(size_t size)
{
    if (size > (size_t(1) << 40))
        fail("out of memory");
    const size_t whole = (size + Header + 15) & ~size_t(15);
    char *block = nullptr;
    if (whole < LargeBlock && whole <= sizeof arena - arenaUsed) {
        block = arena + arenaUsed;
        arenaUsed += whole;
    } else {
        constexpr long ReadWrite = 3, PrivateAnonymous = 0x22;
        const long mapped = systemCall(Mmap, 0, long(whole), ReadWrite, PrivateAnonymous, -1, 0);
        if (mapped < 0 && mapped > -4096)
            fail("out of memory");
        block = reinterpret_cast<char *>(mapped);
    }
    *reinterpret_cast<size_t *>(block) = whole;
    return block + Header;
}

void release(void *pointer)
{
    if (!pointer)
        return;
    char *block = static_cast<char *>(pointer) - Header;
    const bool inArena = block >= arena && block < arena + sizeof arena;
    if (!inArena)
        systemCall(Munmap, long(block), long(*reinterpret_cast<size_t *>(block)));
}

} // namespace

extern "C" {

char **environ = nullptr;

int *__errno_location()
{
    return &errorNumber;
}

// Run before main: the environment, then the constructors of static objects.
using Constructor = void (*)();
extern Constructor __preinit_array_start[] __attribute__((weak, visibility("hidden")));
extern Constructor __preinit_array_end[] __attribute__((weak, visibility("hidden")));
extern Constructor __init_array_start[] __attribute__((weak, visibility("hidden")));
extern Constructor __init_array_end[] __attribute__((weak, visibility("hidden")));

void bareStart(long *stack)
{
    const long count = stack[0];
    environ = reinterpret_cast<char **>(stack + 1 + count + 1);
    for (Constructor *at = __preinit_array_start; at < __preinit_array_end; ++at)
        (*at)();
    for (Constructor *at = __init_array_start; at < __init_array_end; ++at)
        (*at)();
}

ssize_t write(int fd, const void *data, size_t size)
{
    return checked(systemCall(Write, fd, long(data), long(size)));
}

int close(int fd)
{
    return int(checked(systemCall(Close, fd)));
}

int stat(const char *path, void *status)
{
    return int(checked(systemCall(Stat, long(path), long(status))));
}

int access(const char *path, int mode)
{
    return int(checked(systemCall(Access, long(path), mode)));
}

int socket(int domain, int type, int protocol)
{
    return int(checked(systemCall(Socket, domain, type, protocol)));
}

int connect(int fd, const void *address, unsigned size)
{
    return int(checked(systemCall(Connect, fd, long(address), long(size))));
}

int getsockopt(int fd, int level, int option, void *value, unsigned *size)
{
    return int(checked(systemCall(GetSocketOption, fd, level, option, long(value), long(size))));
}

ssize_t send(int fd, const void *data, size_t size, int flags)
{
    return checked(systemCall(SendTo, fd, long(data), long(size), flags, 0, 0));
}

ssize_t recv(int fd, void *data, size_t size, int flags)
{
    return checked(systemCall(ReceiveFrom, fd, long(data), long(size), flags, 0, 0));
}

int fork()
{
    return int(checked(systemCall(Fork)));
}

int execv(const char *path, char *const arguments[])
{
    return int(checked(systemCall(Execve, long(path), long(arguments), long(environ))));
}

int waitpid(int pid, int *status, int options)
{
    return int(checked(systemCall(Wait4, pid, long(status), options, 0)));
}

char *getcwd(char *buffer, size_t size)
{
    return checked(systemCall(GetCwd, long(buffer), long(size))) < 0 ? nullptr : buffer;
}

ssize_t readlink(const char *path, char *buffer, size_t size)
{
    return checked(systemCall(ReadLink, long(path), long(buffer), long(size)));
}

int unlink(const char *path)
{
    return int(checked(systemCall(Unlink, long(path))));
}

unsigned umask(unsigned mask)
{
    return unsigned(systemCall(Umask, mask));
}

unsigned geteuid()
{
    return unsigned(systemCall(GetEuid));
}

int getppid()
{
    return int(systemCall(GetParentPid));
}

using SignalHandler = void (*)(int);

// Only the default and ignoring: nothing here installs a handler.
SignalHandler signal(int number, SignalHandler handler)
{
    const auto ignore = reinterpret_cast<SignalHandler>(1);
    const auto error = reinterpret_cast<SignalHandler>(-1);
    if (handler != nullptr && handler != ignore) {
        errorNumber = 22; // EINVAL
        return error;
    }
    struct
    {
        SignalHandler handler;
        unsigned long flags;
        void (*restorer)();
        unsigned long mask;
    } action{handler, 0, nullptr, 0}, previous{};
    if (checked(systemCall(SigAction, number, long(&action), long(&previous), sizeof(unsigned long))) < 0)
        return error;
    return previous.handler;
}

int raise(int number)
{
    return int(checked(systemCall(ThreadKill, systemCall(GetPid), systemCall(GetTid), number)));
}

[[noreturn]] void _exit(int status)
{
    exitGroup(status);
}

void *__dso_handle = nullptr;

// Static objects are never destroyed: the launcher ends by its exit call.
int __cxa_atexit(void (*)(void *), void *, void *)
{
    return 0;
}

} // extern "C"

// The process's entry: the stack holds the argument count, the arguments
// and the environment. It is aligned for the calls, then main's status ends it.
__asm__(".text\n"
        ".global _start\n"
        ".type _start,@function\n"
        "_start:\n"
        "    xor %ebp, %ebp\n"
        "    mov %rsp, %rbx\n"
        "    and $-16, %rsp\n"
        "    mov %rbx, %rdi\n"
        "    call bareStart\n"
        "    mov (%rbx), %edi\n"
        "    lea 8(%rbx), %rsi\n"
        "    lea 16(%rbx,%rdi,8), %rdx\n"
        "    call main\n"
        "    mov %eax, %edi\n"
        "    mov $231, %eax\n"
        "    syscall\n"
        "    hlt\n");

void *operator new(size_t size)
{
    return allocate(size);
}

void *operator new[](size_t size)
{
    return allocate(size);
}

void operator delete(void *pointer) noexcept
{
    release(pointer);
}

void operator delete[](void *pointer) noexcept
{
    release(pointer);
}

void operator delete(void *pointer, size_t) noexcept
{
    release(pointer);
}

void operator delete[](void *pointer, size_t) noexcept
{
    release(pointer);
}

// What the standard library calls where it would throw: the launcher cannot
// go on, so it ends as a failed ExifTool would.
namespace std {
void __throw_logic_error(const char *what)
{
    fail(what);
}
void __throw_length_error(const char *what)
{
    fail(what);
}
void __throw_out_of_range_fmt(const char *what, ...)
{
    fail(what);
}
void __throw_bad_alloc()
{
    fail("out of memory");
}
void __throw_bad_array_new_length()
{
    fail("out of memory");
}
void __glibcxx_assert_fail(const char *, int, const char *, const char *assertion) noexcept
{
    fail(assertion);
}
} // namespace std
