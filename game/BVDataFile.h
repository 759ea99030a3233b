// The game's own small data files (the resume file, the records): read whole
// with a size cap, written atomically, and set aside when they cannot be read.
//
// These files live at fixed names in the player's data folder, so whatever
// stands there is taken for what it is: a symbolic link is neither read nor
// written through (writing replaces the link itself), a named pipe or a
// device is refused without waiting on it, and a write that fails for any
// reason (a full disk, the file-size limit) leaves the old file as it was.
#pragma once

#include <QByteArray>
#include <QString>

enum class TBVReadResult { Missing, Read, Failed };

// Reads Path whole into Data; a file larger than MaxBytes, a link and
// anything but a regular file are refused before a byte is read. Failed
// gives the reason in plain words.
TBVReadResult BVReadDataFile(const QString& Path, qint64 MaxBytes, QByteArray& Data,
                             QString& Reason);

// Writes Data to Path through an exclusively created temporary file in the
// same folder; every write and the sync to disk are checked, and only then is
// it renamed over Path, so a crash or a full disk leaves the old file whole.
// A link at Path is replaced, never followed; a pipe, a device or a folder
// there is refused. Returns an empty string, or the reason it failed.
QString BVWriteDataFile(const QString& Path, const QByteArray& Data);

// What became of a file that could not be read.
struct TBVSetAside {
    QString NewName;    // Path + ".bad" when it was renamed
    bool Gone = false;  // renamed or removed: the next write cannot meet it
    QString Reason;     // why it could be neither renamed nor removed
};

// Moves a file that cannot be read out of the way as Path + ".bad" (an older
// one of that name is replaced), so the next write does not destroy what a
// player or a developer may still want to look at. When it cannot be renamed
// it is removed; when that fails too (a read-only folder) it stays.
TBVSetAside BVSetAside(const QString& Path);

// A short fingerprint of the file at Path (device, inode, size, change
// time), empty when there is none: tells whether a file met before is still
// the same one.
QString BVFileFingerprint(const QString& Path);
