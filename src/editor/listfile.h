// The list file on disk: read whole, written atomically, and watched for a
// change by another program between the moment it was read and the moment it
// is written again.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

// The file as the editor last read or wrote it. Its bytes, not its time:
// a time taken beside a read can be that of another program's write that
// came between the two, and a copy can put a file's time back.
struct TDiskStamp {
    bool Exists = false;
    qint64 Size = 0;
    QByteArray Hash; // of its bytes
};

// The stamp of the file sPath that holds sBytes, just read or written.
TDiskStamp StampOf(const QString& sPath, std::string_view sBytes);

// Whether the file is no longer the one stamped: another program wrote other
// bytes in it, or put a file where there was none. A file that has gone, or
// that was written again with the same bytes, has not changed in a way that
// saving would lose.
bool ChangedOnDisk(const QString& sPath, const TDiskStamp& stamp);

// Reads the whole file; false with the reason in French ("fichier
// introuvable", ...) when it cannot. A FIFO, a device or a file too large
// for a list is refused rather than read.
bool ReadListFile(const QString& sPath, std::string& sBytes, QString& sError);

// Writes sBytes through a temporary file in the same folder, flushed and then
// renamed over the old file, whose permissions the new one keeps: a failure
// at any point leaves the old file as it was. False with the reason in French.
bool WriteListFile(const QString& sPath, std::string_view sBytes, QString& sError);
