// The string and memory calls of the launcher's runtime (see BareRuntime.cpp):
// plain loops, compiled so that they stay loops rather than calls to
// themselves.

using size_t = decltype(sizeof 0);

extern "C" {

extern char **environ;
int *__errno_location();

void *memcpy(void *to, const void *from, size_t size)
{
    auto *out = static_cast<unsigned char *>(to);
    const auto *in = static_cast<const unsigned char *>(from);
    for (size_t i = 0; i < size; ++i)
        out[i] = in[i];
    return to;
}

void *memmove(void *to, const void *from, size_t size)
{
    auto *out = static_cast<unsigned char *>(to);
    const auto *in = static_cast<const unsigned char *>(from);
    // Copies forward when the destination lies below the source and backward otherwise, so
    // overlapping bytes are read before they are overwritten.
    if (out < in) {
        for (size_t i = 0; i < size; ++i)
            out[i] = in[i];
    } else {
        for (size_t i = size; i > 0; --i)
            out[i - 1] = in[i - 1];
    }
    return to;
}

void *memset(void *to, int value, size_t size)
{
    auto *out = static_cast<unsigned char *>(to);
    for (size_t i = 0; i < size; ++i)
        out[i] = static_cast<unsigned char>(value);
    return to;
}

int memcmp(const void *left, const void *right, size_t size)
{
    const auto *a = static_cast<const unsigned char *>(left);
    const auto *b = static_cast<const unsigned char *>(right);
    for (size_t i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

void *memchr(const void *bytes, int value, size_t size)
{
    const auto *in = static_cast<const unsigned char *>(bytes);
    for (size_t i = 0; i < size; ++i) {
        if (in[i] == static_cast<unsigned char>(value))
            return const_cast<unsigned char *>(in + i);
    }
    return nullptr;
}

size_t strlen(const char *text)
{
    size_t size = 0;
    while (text[size])
        ++size;
    return size;
}

long strtol(const char *text, char **end, int base)
{
    const char *at = text;
    // Skips leading spaces and the control characters from tab through carriage return, as isspace
    // does in the C locale.
    while (*at == ' ' || (*at >= '\t' && *at <= '\r'))
        ++at;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+')
        ++at;
    // A 0x or 0X prefix is skipped for base 0 or 16; otherwise base 0 means octal after a leading
    // 0 and decimal in every other case.
    if ((base == 0 || base == 16) && at[0] == '0' && (at[1] == 'x' || at[1] == 'X')) {
        at += 2;
        base = 16;
    } else if (base == 0) {
        base = at[0] == '0' ? 8 : 10;
    }
    constexpr long Largest = 0x7FFFFFFFFFFFFFFFL;
    unsigned long value = 0;
    bool overflow = false;
    const char *first = at;
    for (;; ++at) {
        // 36 marks a non-digit, which stops the loop in any base up to 36.
        int digit = 36;
        if (*at >= '0' && *at <= '9')
            digit = *at - '0';
        else if (*at >= 'a' && *at <= 'z')
            digit = *at - 'a' + 10;
        else if (*at >= 'A' && *at <= 'Z')
            digit = *at - 'A' + 10;
        if (digit >= base)
            break;
        // The bound lets value reach 2^63, the size of the most negative long. With
        // 922337203685477580 already read and digit 8, (2^63-8)/10 equals that value, so value
        // becomes 2^63. Once overflow is set, the remaining digits are still read, so end lands
        // after them.
        if (value > (static_cast<unsigned long>(Largest) + 1 - unsigned(digit)) / unsigned(base))
            overflow = true;
        else
            value = value * unsigned(base) + unsigned(digit);
    }
    if (end)
        *end = const_cast<char *>(at == first ? text : at);
    // 2^63 fits only a negative number; a positive one above 2^63-1, or any overflow, gives ERANGE
    // and the nearest limit.
    const unsigned long limit = static_cast<unsigned long>(Largest) + (negative ? 1 : 0);
    if (overflow || value > limit) {
        *__errno_location() = 34; // ERANGE
        return negative ? -Largest - 1 : Largest;
    }
    // Negating in unsigned keeps -2^63 from overflowing a signed long.
    return negative ? long(0 - value) : long(value);
}

char *getenv(const char *name)
{
    const size_t size = strlen(name);
    for (char **entry = environ; entry && *entry; ++entry) {
        // The '=' check stops "PATH" from matching "PATHEXT=..."; memcmp stops at the entry's
        // terminating zero, which differs from every byte of name.
        if (memcmp(*entry, name, size) == 0 && (*entry)[size] == '=')
            return *entry + size + 1;
    }
    return nullptr;
}

// The C library's words for the errors a launcher meets.
char *strerror(int error)
{
    static const struct
    {
        int error;
        const char *text;
    } texts[] = {{1, "Operation not permitted"},
                 {2, "No such file or directory"},
                 {4, "Interrupted system call"},
                 {5, "Input/output error"},
                 {7, "Argument list too long"},
                 {8, "Exec format error"},
                 {9, "Bad file descriptor"},
                 {11, "Resource temporarily unavailable"},
                 {12, "Cannot allocate memory"},
                 {13, "Permission denied"},
                 {20, "Not a directory"},
                 {21, "Is a directory"},
                 {22, "Invalid argument"},
                 {24, "Too many open files"},
                 {26, "Text file busy"},
                 {36, "File name too long"},
                 {40, "Too many levels of symbolic links"},
                 {111, "Connection refused"}};
    for (const auto &entry : texts) {
        if (entry.error == error)
            return const_cast<char *>(entry.text);
    }
    // Shared by every call for an unlisted number, so each such call overwrites the previous text;
    // 32 bytes hold the prefix, a sign, ten digits and the zero.
    static char unknown[32];
    const char prefix[] = "Unknown error ";
    size_t at = sizeof prefix - 1;
    memcpy(unknown, prefix, at);
    char digits[12];
    size_t count = 0;
    unsigned value = error < 0 ? unsigned(-error) : unsigned(error);
    // Digits come out last first and are written back in reverse, so -5 gives "Unknown error -5".
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (error < 0)
        unknown[at++] = '-';
    while (count > 0)
        unknown[at++] = digits[--count];
    unknown[at] = '\0';
    return unknown;
}

} // extern "C"
