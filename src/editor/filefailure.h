// Why a file or a folder could not be written, in French and with what to do
// about it. The platform's own text (English, or a system message) only
// follows, in parentheses: a teacher acts on the sentence before it.
#pragma once

#include <QFileDevice>
#include <QString>

enum class TFileFault {
    NoRight,  // the user may not write there
    Folder,   // a folder stands where the file goes
    DiskFull, // no room left on the disk, or the user's quota used up
    Other,
};

// What the failure shows of the path, read once it has failed.
struct TPathFacts {
    bool IsFolder = false; // the path names a folder
    bool Writable = true;  // the file, or the folder it goes into, may be written
};
TPathFacts PathFactsOf(const QString& sPath);

// The fault behind a failed write, from the path and Qt's kind of error.
TFileFault WriteFaultOf(const TPathFacts& facts, QFileDevice::FileError error);

// The fault and what to do, for a write to sPath that failed with error and
// the platform's text sSystem: "le disque est plein : libérez de la place,
// puis recommencez (No space left on device)". sWithRights says how to do
// it with the administrator's rights (a sudo command); without it, the user
// is sent to a folder of their own.
QString WriteFailure(const QString& sPath, QFileDevice::FileError error, const QString& sSystem,
                     const QString& sWithRights = {});
QString WriteFailureText(TFileFault fault, const QString& sSystem, const QString& sWithRights = {});
