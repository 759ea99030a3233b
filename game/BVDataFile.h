// The game's own small data files (the resume file, the records): read whole
// with a size cap, written atomically, and set aside when they cannot be read.
#pragma once

#include <QByteArray>
#include <QString>

enum class TBVReadResult { Missing, Read, Failed };

// Reads Path whole into Data; a file larger than MaxBytes is refused before it
// is read. Failed gives the reason in plain words.
TBVReadResult BVReadDataFile(const QString& Path, qint64 MaxBytes, QByteArray& Data,
                             QString& Reason);

// Writes Data to Path through a temporary file in the same folder that is
// renamed over Path once complete, so a crash or a full disk leaves the old
// file whole. Returns an empty string, or the reason it failed.
QString BVWriteDataFile(const QString& Path, const QByteArray& Data);

// Moves a file that cannot be read out of the way as Path + ".bad" (an older
// one of that name is replaced), so the next write does not destroy what a
// player or a developer may still want to look at. Returns the new name; when
// it cannot be renamed the file is removed and the result is empty.
QString BVSetAside(const QString& Path);
