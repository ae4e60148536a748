#pragma once
// Where a program's file dialogs start when they have no folder of their own: where the user
// last worked with files in the program (a file opened, saved or chosen there, or a file
// dialog left there after moving to it), kept in the settings file for the next run; before
// any, the active document's folder, else the folder of the file the program was started
// with. Only a program that keeps recent files keeps it (Read turns it on); for any other
// every dialog starts in the working directory. Folders are the suite's texts (CP932), full,
// without a trailing '/' (but the root).

#include "platform/core/CString.h"

namespace platform {

class ProfileFile;

class FileDialogFolder {
public:
    // Turns the folder on with the one the settings keep, at the start of a run (no start
    // file yet); settings of a run that kept none give the folder of the most recent file,
    // where the user last worked.
    void Read(const ProfileFile& settings, const CString& mostRecentFile);
    // The user worked in folder: kept, and written to the settings when it changed (a folder
    // a settings line cannot hold is kept for the run only: the settings keep the one before).
    void Keep(const CString& folder, const ProfileFile& settings);
    // The file named on the command line, to open or to be made.
    void SetStartFile(const CString& path);
    // The first of the kept folder, the active document's and the start file's that is a
    // folder on disk the user may list; empty when none is or the program keeps none.
    CString StartFolder(const CString& activeDocumentPath) const;

    // The folder of a full name; empty for a bare name.
    static CString FolderOf(const CString& path);

private:
    bool on_ = false;
    CString kept_;
    CString startFile_;
};

} // namespace platform
