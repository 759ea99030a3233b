// Release numbers of Brevikon Sudoku and the version record inside a program file.
//
// A release number has four parts, Major.Minor.Release.Build (e.g. 1.0.0.10).
// The number is set once in the top-level CMakeLists.txt; bv_embed_version()
// (upgrade/CMakeLists.txt) places it into an executable as an ELF note, which
// GetFileVersion reads back from the file without running it.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

class TBVVersion {
public:
    // Parses "Major.Minor.Release.Build". Parts are split at "." the way a
    // loose delimited list is read: blanks and control characters also end a
    // part, a part in double quotes may hold them, and a trailing "." adds an
    // empty part. Fewer than four parts raise "Wrong version string."; a part
    // that is not an integer (decimal, or hexadecimal after "$") raises a
    // conversion error naming it; parts after the fourth are ignored.
    explicit TBVVersion(const QString& VersionText);
    TBVVersion(std::int32_t Major, std::int32_t Minor, std::int32_t Release, std::int32_t Build);

    // A release number as the web site publishes it: exactly four decimal
    // numbers from 0 to 65535 joined by ".", nothing else (no sign, no "$"
    // or "0x", no blanks, no fifth part), the range of the program file's
    // version record. Raises std::runtime_error saying what a release
    // number is. Text from outside is read with this, never with the loose
    // constructor above.
    static TBVVersion FromReleaseNumber(const QString& Text);

    std::int32_t Major() const { return FMajor; }
    std::int32_t Minor() const { return FMinor; }
    std::int32_t Release() const { return FRelease; }
    std::int32_t Build() const { return FBuild; }

    // "Major.Minor.Release.Build" in decimal.
    QString AsText() const;
    // True when this release is later than Other (parts compared from Major on).
    bool IsNewerThan(const TBVVersion& Other) const;

    friend bool operator==(const TBVVersion&, const TBVVersion&) = default;

    // The release number recorded in the program file FileName, as text.
    // Reads the file (only its headers and note sections, each size-capped);
    // raises std::runtime_error saying which file and why when the file is
    // missing, unreadable, not a program file, or carries no version record.
    static QString GetFileVersion(const QString& FileName);

private:
    std::int32_t FMinor = 0;
    std::int32_t FRelease = 0;
    std::int32_t FMajor = 0;
    std::int32_t FBuild = 0;
};

// Raised for a part of a version text that is not an integer.
class EBVConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The note that carries the release number. Its owner name and type identify
// it among the other notes of an executable (build id, ABI tag, ...); its
// descriptor holds four 16-bit numbers, Major, Minor, Release, Build, in the
// byte order of the file.
inline constexpr char BVVersionNoteOwner[] = "Brevikon";
inline constexpr std::uint32_t BVVersionNoteType = 0x42560001;
