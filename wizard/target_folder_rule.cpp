#include "wizard/target_folder_rule.h"

bool TargetFolderHasDrive(const char* text) {
    return text[0] != '\0' && text[1] == ':';
}
