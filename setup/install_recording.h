#pragma once
// The install record as one install gathers it: the folders it is about to
// create, the payload files holding its bytes, the settings files, what stood
// in each registry place before the registration, and afterwards the links and
// the program group. Written as "fq_uninstall.dat" beside the uninstaller,
// through a scratch file and a move, merged with the record of an earlier install,
// which is read once, when the recording starts.
#include "record/install_record.h"
#include "setup/install_options.h"

class InstallRecording {
public:
    // completedFolder: the target folder in its canonical form, with a final backslash.
    // Reads the record an earlier install left there.
    explicit InstallRecording(const char* completedFolder);

    // Before the target folder is created: every level of its chain that is missing.
    void NoteMissingFolders();
    // Before the payload: its subfolders that are missing.
    void NoteMissingPayloadFolders();
    // After the payload: each file whose bytes are the setup's own. A file the run
    // kept (a newer icon library) differs from them and is left out.
    void NotePayloadFiles();
    // Before the settings are written: the settings files and a separate settings folder.
    void NoteSettings(const InstallOptions& options);
    // Before the registration: what stands in every place it is going to write.
    void NotePreviousValues(const InstallOptions& options, int associationsConfirmed);
    // After the registration: the links and the program group it made.
    void NoteLinks(const InstallOptions& options);

    // Merges with the earlier record and replaces it; 1 when the record is on disk. An earlier
    // record that exists but could not be read is left as it is, and the result is 0.
    int Write() const;

private:
    void NoteMissingLevels(const char* folder);

    enum class Earlier { None, Read, Unreadable };

    char m_folder[260];
    InstallRecord m_record;
    Earlier m_earlierState = Earlier::None;
    InstallRecord m_earlier;
};

// Tells that the record could not be written: a log entry on the unattended road
// (silent), else a warning box. The install itself is complete all the same.
void ReportRecordNotWritten(int silent);
