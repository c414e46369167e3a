#include "setup/trace_start.h"

#include <windows.h>

#include <string>

#include "common/env_expansion.h"
#include "common/environment_variable.h"
#include "common/install_log.h"
#include "common/path_text.h"
#include "common/text_format.h"
#include "common/trace_log.h"
#include "registration/windows_version.h"
#include "resources/resource_ids.h"
#include "setup/command_line.h"
#include "setup/messages.h"

namespace {
const char* ClassName(OsClass osClass) {
    switch (osClass) {
        case OsClass::VistaClass:
            return "Vista und neuer";
        case OsClass::XpClass:
            return "XP";
        case OsClass::OlderClass:
            break;
    }
    return "vor XP";
}
}  // namespace

void StartSetupTrace(const char* commandLine) {
    char value[kOptionValueSize];
    if (!FindLogOption(commandLine, value)) return;
    char path[kFolderTextSize];
    if (!ExpandEnvironmentReferences(value, LookUpEnvironment, path, sizeof path) ||
        path[0] == '\0' || !OpenTrace(path)) {
        char message[kMessageTextSize];
        LoadMessage(IDS_TRACE_NOT_WRITTEN, message);
        char entry[kMessageTextSize + kFolderTextSize + 2];
        FormatText(entry, sizeof entry, "%s: %s", message, path[0] != '\0' ? path : value);
        InstallLog::Append(entry);
        return;
    }
    OsVersion version = QueryOsVersion();
    Trace("Fotoquill Setup 4.42");
    Trace("Befehlszeile: %s", commandLine);
    Trace("Windows %u.%u, Plattform %u, Schema %s", version.major, version.minor,
          version.platformId, ClassName(OsClassOf(version)));
}
