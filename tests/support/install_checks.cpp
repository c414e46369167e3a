#include "tests/support/install_checks.h"

#include <windows.h>

#include "common/payload_catalogue.h"
#include "tests/support/prefix_files.h"

std::vector<std::string> PayloadRelativePaths() {
    std::vector<std::string> paths;
    for (const PayloadStep& step : kPayloadCatalogue) {
        std::string folder = step.subfolder;
        paths.push_back(folder.empty() ? step.fileName : folder + "\\" + step.fileName);
    }
    return paths;
}

std::vector<std::string> MissingPayloadFiles(const std::string& folder) {
    std::vector<std::string> missing;
    for (const std::string& path : PayloadRelativePaths()) {
        if (!FileExists(folder + path)) missing.push_back(path);
    }
    return missing;
}

std::vector<std::string> ScratchFilesBelow(const std::string& folder) {
    std::vector<std::string> found;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return found;
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..") continue;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            for (const std::string& inner : ScratchFilesBelow(folder + name + "\\"))
                found.push_back(name + "\\" + inner);
        } else if (name.compare(0, 4, "~fq_") == 0) {
            found.push_back(name);
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

std::string ReadLog(const std::string& workDir) { return ReadWholeFile(workDir + "\\Fotoquill_Install.log"); }

int CountLogEntries(const std::string& log) {
    int count = 0;
    const std::string separator = std::string(48, '-') + "\r\n";
    for (std::size_t at = log.find(separator); at != std::string::npos; at = log.find(separator, at + 1)) ++count;
    return count;
}
