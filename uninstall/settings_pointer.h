#pragma once
// Where the installation's own settings file sends the viewer for its settings.
#include <string>

// The folder that "[Others] INI_Folder" in installFolder's fqshow32.ini names, with its
// %NAME% references expanded and a final backslash; "" when the file names none or the
// expansion does not give a usable folder.
std::string PointedSettingsFolder(const std::string& installFolder);
