#include "tests/windows/resources/setup_module.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
std::string UnderEnvironmentFolder(const char* variable, const std::string& relative) {
    const char* folder = std::getenv(variable);
    std::string path = std::string("Z:") + (folder != nullptr ? folder : "") + "/" + relative;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}
}  // namespace

std::string BuildPath(const std::string& relative) {
    return UnderEnvironmentFolder("FQ_BUILD_DIR", relative);
}

std::string SourcePath(const std::string& relative) {
    return UnderEnvironmentFolder("FQ_SOURCE_DIR", relative);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

SetupModule::SetupModule()
    : m_module(LoadLibraryExA(BuildPath("fotoquill_setup.exe").c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE)) {}

SetupModule::~SetupModule() {
    if (m_module != nullptr) FreeLibrary(m_module);
}

std::string SetupModule::Bytes(const char* type, int id) const {
    if (m_module == nullptr) return std::string();
    HRSRC found = FindResourceExA(m_module, type, MAKEINTRESOURCEA(id),
                                  MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN));
    if (found == nullptr) return std::string();
    HGLOBAL loaded = LoadResource(m_module, found);
    const char* bytes =
        loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr) return std::string();
    return std::string(bytes, SizeofResource(m_module, found));
}
