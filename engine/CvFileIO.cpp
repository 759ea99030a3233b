// Reading and replacing files; see CvFileIO.h.
#include "CvFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <system_error>

#include "CvExceptions.h"

namespace {

std::string ErrnoText(int Err) {
    return Err == 0 ? "unknown reason" : std::generic_category().message(Err);
}

// What a node that is not a regular file is, in words.
std::string KindOf(mode_t Mode) {
    if (S_ISDIR(Mode)) {
        return "a folder";
    }
    if (S_ISFIFO(Mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(Mode) || S_ISBLK(Mode)) {
        return "a device";
    }
    if (S_ISSOCK(Mode)) {
        return "a socket";
    }
    if (S_ISLNK(Mode)) {
        return "a symbolic link";
    }
    return "not a regular file";
}

// Why a node cannot be taken as a puzzle file: "it is a folder", ...
std::string NotRegular(mode_t Mode) {
    return S_ISDIR(Mode) ? "it is a folder" : "it is " + KindOf(Mode) + ", not a regular file";
}

// 64 bits from the system's random source: a temporary name nobody can guess
// and plant a link at beforehand.
std::string RandomHex() {
    std::random_device source;
    std::uint64_t value = (std::uint64_t{source()} << 32) ^ source();
    static const char* const hex = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        text += hex[value & 0x0F];
        value >>= 4;
    }
    return text;
}

std::string FolderOf(const std::string& Path) {
    const std::size_t slash = Path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : Path.substr(0, slash);
}

// Writes all of Text; false with errno set on failure (EFBIG when the
// file-size limit cuts the write off and SIGXFSZ is ignored).
bool WriteAll(int Handle, std::string_view Text) {
    while (!Text.empty()) {
        const ssize_t written = ::write(Handle, Text.data(), Text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        Text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

// --- TCvInputFile -------------------------------------------------------------

TCvInputFile::TCvInputFile(const std::string& FileName) : FFileName(FileName) {
    // Look before opening: opening a device can have effects of its own.
    struct stat info {};
    if (::stat(FileName.c_str(), &info) != 0) {
        throw ECvFileError(FileName, 0, "cannot be opened (" + ErrnoText(errno) + ")");
    }
    if (!S_ISREG(info.st_mode)) {
        throw ECvFileError(FileName, 0, "cannot be opened: " + NotRegular(info.st_mode));
    }
    // Without blocking: should the name be swapped for a pipe in between,
    // the open still returns at once and the check below refuses it.
    FHandle = ::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (FHandle < 0) {
        throw ECvFileError(FileName, 0, "cannot be opened (" + ErrnoText(errno) + ")");
    }
    int err = 0;
    if (::fstat(FHandle, &info) != 0) {
        err = errno;
    } else if (!S_ISREG(info.st_mode)) {
        ::close(FHandle);
        throw ECvFileError(FileName, 0, "cannot be opened: " + NotRegular(info.st_mode));
    } else if (const int flags = ::fcntl(FHandle, F_GETFL);
               flags < 0 || ::fcntl(FHandle, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        err = errno;
    }
    if (err != 0) {
        ::close(FHandle);
        throw ECvFileError(FileName, 0, "cannot be opened (" + ErrnoText(err) + ")");
    }
}

TCvInputFile::~TCvInputFile() {
    if (FHandle >= 0) {
        ::close(FHandle);
    }
}

std::size_t TCvInputFile::Read(char* Buffer, std::size_t Size) {
    for (;;) {
        const ssize_t got = ::read(FHandle, Buffer, Size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            throw ECvFileError(FFileName, 0, "cannot be read (" + ErrnoText(errno) + ")");
        }
    }
}

std::string TCvInputFile::ReadAll(std::size_t MaxSize, const std::string& TooLarge) {
    std::string text;
    char block[16 * 1024];
    for (;;) {
        const std::size_t got = Read(block, sizeof block);
        if (got == 0) {
            return text;
        }
        if (text.size() + got > MaxSize) {
            throw ECvFileError(FFileName, 0, TooLarge);
        }
        text.append(block, got);
    }
}

std::string TCvInputFile::ReadPrefix(std::size_t MaxSize) {
    std::string text(MaxSize, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const std::size_t n = Read(text.data() + got, text.size() - got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    text.resize(got);
    return text;
}

// --- CvReplaceFile ------------------------------------------------------------

void CvReplaceFile(const std::string& FileName, std::string_view Text, TCvLinkPolicy Links) {
    auto Fail = [&FileName](const std::string& Reason) {
        return ECvFileError(FileName, 0, "cannot be saved" + Reason);
    };
    std::string target = FileName;
    bool replacing = false;
    mode_t oldMode = 0;
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode) && Links == lpFollow) {
            // Through the link into the file it names, which must be a regular file.
            char* resolved = ::realpath(target.c_str(), nullptr);
            if (resolved == nullptr) {
                throw Fail(": it is a symbolic link to a file that cannot be reached (" +
                           ErrnoText(errno) + ")");
            }
            target = resolved;
            std::free(resolved);
            if (::lstat(target.c_str(), &info) != 0) {
                throw Fail(" (" + ErrnoText(errno) + ")");
            }
            if (!S_ISREG(info.st_mode)) {
                throw Fail(": it is a symbolic link to " + KindOf(info.st_mode) + " (\"" + target +
                           "\")");
            }
        } else if (!S_ISLNK(info.st_mode) && !S_ISREG(info.st_mode)) {
            throw Fail(": " + NotRegular(info.st_mode));
        }
        replacing = S_ISREG(info.st_mode);
        oldMode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        throw Fail(" (" + ErrnoText(errno) + ")");
    }

    // Exclusive creation under a fresh random name: an existing name, or a
    // link planted under it, makes the creation fail instead of being used.
    const std::string folder = FolderOf(target);
    std::string temp;
    int handle = -1;
    for (int attempt = 0; attempt < 16 && handle < 0; ++attempt) {
        temp = folder + "/.bvsudoku-" + RandomHex() + ".tmp";
        handle = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle < 0 && errno != EEXIST) {
            break;
        }
    }
    if (handle < 0) {
        throw Fail(" (" + ErrnoText(errno) + ")");
    }

    int err = 0;
    if (replacing && ::fchmod(handle, oldMode) != 0) {
        err = errno;
    }
    if (err == 0 && !WriteAll(handle, Text)) {
        err = errno;
    }
    // The rename below must not reach the disk before the data does.
    if (err == 0 && ::fsync(handle) != 0) {
        err = errno;
    }
    if (::close(handle) != 0 && err == 0) {
        err = errno;
    }
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
    }
    if (err != 0) {
        ::unlink(temp.c_str());
        throw Fail(" (" + ErrnoText(err) + ")");
    }
}
