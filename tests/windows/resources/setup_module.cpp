#include "tests/windows/resources/setup_module.h"

SetupModule::SetupModule() : SetupModule(SetupPath()) {}

SetupModule::SetupModule(const std::string& path)
    : m_module(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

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
