#pragma once
// Reads a saved shell link back through the shell-link object.
#include <string>

struct LinkInfo {
    bool loaded = false;
    std::string target;
    std::string arguments;
    std::string iconPath;
    int iconIndex = -1;
    std::string description;
};

LinkInfo ReadLink(const std::string& linkPath);
