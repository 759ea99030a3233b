// Reading and replacing files so that no path can hang or trick the program.
//
// A name the player or a folder hands us may be a named pipe, a device, a
// folder or a symbolic link. Opening a pipe for reading waits for a writer
// forever, reading a device may never end, and writing "through" a link
// replaces whatever the link points at. So files are opened without blocking
// and anything that is not a regular file is refused before a byte is read;
// a file is replaced through an exclusively created temporary file with an
// unpredictable name in the target's own folder, renamed over the target only
// once it is complete.
//
// Errors are ECvFileError naming the file as the caller gave it, with line 0.
// POSIX only, as is the rest of the system's platform code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// An open regular file, read from the start.
class TCvInputFile {
public:
    // Refuses a missing or unreadable file, a folder, and anything else that
    // is not a regular file (pipe, device, socket), following links.
    explicit TCvInputFile(const std::string& FileName);
    ~TCvInputFile();
    TCvInputFile(const TCvInputFile&) = delete;
    TCvInputFile& operator=(const TCvInputFile&) = delete;

    // Reads up to Size bytes into Buffer; 0 at the end of the file.
    std::size_t Read(char* Buffer, std::size_t Size);
    // Reads the rest of the file; more than MaxSize bytes raise TooLarge.
    std::string ReadAll(std::size_t MaxSize, const std::string& TooLarge);
    // Reads at most MaxSize bytes from where the file stands (the start of a
    // file of which only the beginning matters); the rest stays unread.
    std::string ReadPrefix(std::size_t MaxSize);

    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
    int FHandle = -1;
};

// What replacing a file does when its name is a symbolic link.
enum TCvLinkPolicy : std::uint8_t {
    lpFollow,   // update the file the link points to (as editors do); the link stays
    lpReplace,  // replace the link itself with the new file; nothing is followed
};

// Replaces the file FileName with Text, atomically: a failed write leaves the
// old file byte for byte and no temporary file behind. A new file gets the
// usual rights (0666 less the umask), a replaced one keeps its rights. A
// target that is a folder, a pipe, a device or a socket is refused, and so is
// a link to one (or to nothing) under lpFollow.
void CvReplaceFile(const std::string& FileName, std::string_view Text, TCvLinkPolicy Links);
