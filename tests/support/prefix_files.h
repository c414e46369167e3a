#pragma once
// Looking at what an install left in the prefix: files, settings files, folders.
#include <string>

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::string ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, const std::string& bytes);
// A value of a settings file, "" when missing.
std::string ReadIniValue(const std::string& file, const char* section, const char* key);
// Creates an empty folder for one test below C:\e2e (removing an old one).
std::string FreshFolder(const std::string& name);
// Removes a folder tree; read-only files included.
void RemoveTree(const std::string& path);
