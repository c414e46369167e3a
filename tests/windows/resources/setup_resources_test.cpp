// The resources inside the built setup program: the 33 payload files under
// their exact types and ids, the manifest, the string table, the what's-new
// text and the artwork.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/payload_catalogue.h"
#include "setup/payload_extraction.h"
#include "tests/windows/resources/setup_module.h"

namespace {
const char* TypeOf(const PayloadStep& step) {
    return step.typeName != nullptr ? step.typeName : MAKEINTRESOURCEA(kHtmlResourceType);
}

std::string RelativePath(const PayloadStep& step) {
    return *step.subfolder != '\0' ? std::string(step.subfolder) + "\\" + step.fileName
                                   : step.fileName;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Empty when bytes are Windows-1252 text with CR LF line ends, else what is wrong.
std::string TextProblem(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        unsigned char next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        if (c == 0) return "zero byte at " + std::to_string(i);
        if (c == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return "LF without CR at " + std::to_string(i);
        if (c == '\r' && next != '\n') return "CR without LF at " + std::to_string(i);
        // An umlaut left in UTF-8 reads as "Ã" and a second character in Windows-1252.
        if ((c == 0xC2 || c == 0xC3) && next >= 0x80 && next <= 0xBF)
            return "UTF-8 sequence at " + std::to_string(i);
    }
    return std::string();
}

BOOL CALLBACK CountName(HMODULE, LPCSTR, LPSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

TEST(SetupResources, EveryPayloadFileIsStoredUnderItsTypeAndIdInAustrianGerman) {
    SetupModule setup;
    ASSERT_NE(setup.handle(), nullptr) << BuildTreePath("fotoquill_setup.exe");
    for (const PayloadStep& step : kPayloadCatalogue) {
        std::string bytes = setup.Bytes(TypeOf(step), step.resourceId);
        EXPECT_FALSE(bytes.empty()) << "step " << step.step << ": " << step.fileName;
        // The resource holds exactly the file that the build made for that name.
        std::string built =
            ReadWholeFile(BuildTreePath("resources/payload/built/" + RelativePath(step)));
        EXPECT_TRUE(bytes == built)
            << step.fileName << ": " << bytes.size() << " bytes, built " << built.size();
    }
}

TEST(SetupResources, PayloadFilesHaveTheKindTheirNamesPromise) {
    SetupModule setup;
    for (const PayloadStep& step : kPayloadCatalogue) {
        std::string name = step.fileName;
        std::string bytes = setup.Bytes(TypeOf(step), step.resourceId);
        if (EndsWith(name, ".txt") || EndsWith(name, ".html") || EndsWith(name, ".lng")) {
            EXPECT_EQ(TextProblem(bytes), "") << name;
            EXPECT_TRUE(EndsWith(bytes, "\r\n")) << name;
        } else if (EndsWith(name, ".exe") || EndsWith(name, ".dll")) {
            EXPECT_EQ(bytes.compare(0, 2, "MZ"), 0) << name;
        } else if (EndsWith(name, ".chm")) {
            EXPECT_EQ(bytes.compare(0, 4, "ITSF"), 0) << name;
        } else {
            ASSERT_TRUE(EndsWith(name, ".png")) << name;
            // A real strip: PNG signature, height = the button size in the name, ten buttons wide.
            ASSERT_GT(bytes.size(), 24u) << name;
            EXPECT_EQ(bytes.compare(0, 8, "\x89PNG\r\n\x1A\n"), 0) << name;
            auto bigEndian = [&](std::size_t at) {
                return (static_cast<unsigned char>(bytes[at]) << 24) |
                       (static_cast<unsigned char>(bytes[at + 1]) << 16) |
                       (static_cast<unsigned char>(bytes[at + 2]) << 8) |
                       static_cast<unsigned char>(bytes[at + 3]);
            };
            int size = std::atoi(name.substr(name.rfind('_') + 1).c_str());
            EXPECT_EQ(bigEndian(20), size) << name;
            EXPECT_EQ(bigEndian(16), 10 * size) << name;
        }
    }
}

TEST(SetupResources, PluginLibrariesNameThemselvesAndTheIconLibraryIsNotTheMakers) {
    SetupModule setup;
    CreateDirectoryA("C:\\plugins", nullptr);
    for (const PayloadStep& step : kPayloadCatalogue) {
        std::string name = step.fileName;
        if (!EndsWith(name, ".dll")) continue;
        std::string path = "C:\\plugins\\" + name;
        ASSERT_TRUE(WriteWholeFile(path, setup.Bytes(TypeOf(step), step.resourceId))) << path;
        HMODULE library = LoadLibraryA(path.c_str());
        ASSERT_NE(library, nullptr) << name;
        using NameFn = const char* (*)();
        NameFn pluginName = reinterpret_cast<NameFn>(
            reinterpret_cast<void*>(GetProcAddress(library, "FqPluginName")));
        ASSERT_NE(pluginName, nullptr) << name;
        EXPECT_EQ(std::string(pluginName()) + ".dll", name);
        FreeLibrary(library);
    }
    // What the setup itself reads when it meets this library in an earlier installation.
    char version[260];
    char company[260];
    ASSERT_EQ(ReadFileVersion("C:\\plugins\\Icons.dll", version, company), 1);
    EXPECT_STREQ(version, "4.30");
    EXPECT_STRCASENE(company, "Tobar Velinek");
    EXPECT_STRNE(company, "");
}

// The uninstaller asks for the same as the setup: without a manifest Windows guesses its
// rights from its name and virtualises its registry and file writes.
TEST(SetupResources, BothProgramsHaveOneManifestAskingForHighestAvailableCommonControls6AndDpi) {
    const std::string programs[] = {SetupPath(),
                                    BuildTreePath("resources/payload/built/fq_uninstall.exe")};
    for (const std::string& path : programs) {
        SCOPED_TRACE(path);
        SetupModule program(path);
        ASSERT_NE(program.handle(), nullptr);
        int manifests = 0;
        EnumResourceNamesA(program.handle(), RT_MANIFEST, CountName,
                           reinterpret_cast<LONG_PTR>(&manifests));
        EXPECT_EQ(manifests, 1) << "older releases refuse a program with two manifests";

        HRSRC found = FindResourceA(program.handle(), MAKEINTRESOURCEA(1), RT_MANIFEST);
        ASSERT_NE(found, nullptr);
        std::string manifest(
            static_cast<const char*>(LockResource(LoadResource(program.handle(), found))),
            SizeofResource(program.handle(), found));
        EXPECT_NE(manifest.find("level=\"highestAvailable\""), std::string::npos);
        std::size_t controls = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
        ASSERT_NE(controls, std::string::npos);
        EXPECT_NE(manifest.find("version=\"6.0.0.0\"", manifest.rfind('<', controls)),
                  std::string::npos);
        EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos);
        EXPECT_EQ(manifest.find("supportedOS"), std::string::npos)
            << "Windows 8 and later must report 6.2";
    }
}

TEST(SetupResources, StringTableArrivesAsWindows1252) {
    SetupModule setup;
    const char* const expected[] = {
        "&Beenden",
        "&Fertig stellen",
        "Installation beenden?",
        "Fotoquill 32-bit Installation",
        "Ung\xFCltiges Zielverzeichnis!",
        "Zielverzeichnis",
        "Fehler beim Installieren!\n\n\xDC"
        "berpr\xFC"
        "fen Sie bitte ob Fotoquill l\xE4uft, das Zielverzeichnis voll ist oder keine "
        "Schreibrechte vorhanden "
        "sind!",
        "Zielverzeichnis:",
        "Sie m\xF6"
        "chten die aktuellen Verkn\xFCpfungen \xE4ndern und einen oder mehrere Dateitypen mit "
        "Fotoquill "
        "verkn\xFCpfen!\n\nSind Sie sicher!?",
        "Warnung: Fotoquill l\xE4uft!\nBeenden Sie bitte Fotoquill bevor Sie mit der Installation "
        "fortsetzen!",
        "Kann Zielverzeichnis nicht erstellen!\n\nBitte \xFC"
        "berpr\xFC"
        "fen Sie Ihre Schreibrechte und System-Policies!\n\nVersuchen Sie das Zielverzeichnis "
        "zuerst h\xE4ndisch "
        "zu erstellen.",
    };
    for (int id = 1; id <= 11; ++id) {
        char text[260] = "";
        EXPECT_GT(LoadStringA(setup.handle(), id, text, sizeof text), 0) << id;
        EXPECT_STREQ(text, expected[id - 1]) << id;
    }
}

TEST(SetupResources, WhatsNewTextIsWindows1252WithCrLfAndNoFinalLineEnd) {
    SetupModule setup;
    std::string text = setup.Bytes("TXT", 128);
    ASSERT_GT(text.size(), 1000u);
    EXPECT_LT(text.size(), 2000u);
    EXPECT_EQ(TextProblem(text), "");
    EXPECT_EQ(text.rfind("Fotoquill 4.42", 0), 0u);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '\r');
    EXPECT_NE(text.find("Spa\xDF"), std::string::npos) << "umlauts as Windows-1252 bytes";
}

TEST(SetupResources, IconAndBannerLoad) {
    SetupModule setup;
    EXPECT_NE(FindResourceA(setup.handle(), MAKEINTRESOURCEA(111), RT_GROUP_ICON), nullptr);
    HANDLE icon = LoadImageA(setup.handle(), MAKEINTRESOURCEA(111), IMAGE_ICON, 32, 32, 0);
    EXPECT_NE(icon, nullptr);
    if (icon != nullptr) DestroyIcon(static_cast<HICON>(icon));
    HANDLE banner = LoadImageA(setup.handle(), MAKEINTRESOURCEA(113), IMAGE_BITMAP, 0, 0, 0);
    ASSERT_NE(banner, nullptr);
    BITMAP info = {};
    ASSERT_NE(GetObjectA(banner, sizeof info, &info), 0);
    // Fills the 59 x 19 dialog-unit picture frame of the wizard pages at 8-point MS Sans Serif.
    EXPECT_EQ(info.bmWidth, 88);
    EXPECT_EQ(info.bmHeight, 31);
    DeleteObject(banner);
}
}  // namespace
