#pragma once
// A built program (the setup unless told otherwise) opened as a data file, so its
// resources can be read without running any of its code.
#include <windows.h>

#include <string>

#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"

class SetupModule {
  public:
    SetupModule();
    explicit SetupModule(const std::string& path);
    ~SetupModule();
    SetupModule(const SetupModule&) = delete;
    SetupModule& operator=(const SetupModule&) = delete;

    HMODULE handle() const { return m_module; }
    // The bytes of a resource in language 3079 (German, Austria); empty when missing.
    std::string Bytes(const char* type, int id) const;

  private:
    HMODULE m_module;
};
