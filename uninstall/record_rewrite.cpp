#include "uninstall/record_rewrite.h"

#include <windows.h>

#include <string>
#include <vector>

#include "common/path_text.h"
#include "common/scratch_file.h"
#include "record/install_record_file.h"
#include "uninstall/file_removal.h"

namespace {
// A file the user changed is no longer ours: the next run must not report it again.
bool StillOurs(const RecordedFile& file) {
    if (IsGone(file.path)) return false;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    if (!MeasureFile(file.path.c_str(), &size, &hash)) return true;  // held open: still ours
    return size == file.size && hash == file.hash;
}

std::vector<std::string> StillThere(const std::vector<std::string>& paths) {
    std::vector<std::string> left;
    for (const std::string& path : paths) {
        if (!IsGone(path)) left.push_back(path);
    }
    return left;
}

}  // namespace

bool RewriteRecord(const RemovalContext& context) {
    InstallRecord left = context.record;
    left.files.clear();
    for (const RecordedFile& file : context.record.files) {
        if (StillOurs(file)) left.files.push_back(file);
    }
    left.folders = StillThere(context.record.folders);
    left.settingsFiles = StillThere(context.record.settingsFiles);
    left.links = StillThere(context.record.links);
    left.groups = StillThere(context.record.groups);
    // Registry entries stay whole: each says what stood before, and a run that finds a
    // value no longer ours leaves it, so giving back twice changes nothing.

    std::string path = context.installFolder + kInstallRecordName;
    if (ReplaceWholeFile(path.c_str(), FormatInstallRecord(left), true)) return true;
    context.report->Kept(path, "kann nicht neu geschrieben werden");
    return false;
}
