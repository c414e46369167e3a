#include "registration/association_keys.h"

#include "registration/registration_text.h"

bool PerUserExtensionKey(const char* extension, char* out, std::size_t size) {
    return FormatBounded(out, size, "%s\\.%s", kFileExtsKey, extension);
}

bool UserChoiceKey(const char* extension, char* out, std::size_t size) {
    return FormatBounded(out, size, "%s\\.%s\\UserChoice", kFileExtsKey, extension);
}

bool MachineExtensionKey(const char* extension, char* out, std::size_t size) {
    return FormatBounded(out, size, "SOFTWARE\\Classes\\.%s", extension);
}

bool ClassKey(const char* classSuffix, char* out, std::size_t size) {
    return FormatBounded(out, size, "SOFTWARE\\Classes\\Fotoquill.%s", classSuffix);
}

bool ClassOpenCommandKey(const char* classSuffix, char* out, std::size_t size) {
    return FormatBounded(out, size, "SOFTWARE\\Classes\\Fotoquill.%s\\shell\\open\\command",
                         classSuffix);
}

bool ClassIconKey(const char* classSuffix, char* out, std::size_t size) {
    return FormatBounded(out, size, "SOFTWARE\\Classes\\Fotoquill.%s\\DefaultIcon", classSuffix);
}

bool CapabilityValueName(const char* classSuffix, char* out, std::size_t size) {
    return FormatBounded(out, size, ".%s", classSuffix);
}
