#pragma once
// The built setup program opened as a data file, so its resources can be read
// without running any of its code, and small file helpers for the tests.
#include <windows.h>

#include <string>

// A Windows path below the build folder (FQ_BUILD_DIR, seen by Wine below Z:).
std::string BuildPath(const std::string& relative);
// A Windows path below the source folder (FQ_SOURCE_DIR).
std::string SourcePath(const std::string& relative);

std::string ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, const std::string& bytes);

class SetupModule {
  public:
    SetupModule();
    ~SetupModule();
    SetupModule(const SetupModule&) = delete;
    SetupModule& operator=(const SetupModule&) = delete;

    HMODULE handle() const { return m_module; }
    // The bytes of a resource in language 3079 (German, Austria); empty when missing.
    std::string Bytes(const char* type, int id) const;

  private:
    HMODULE m_module;
};
