// Clicking a link: the shell first, then the ".htm" browser registered in this
// prefix (our probe program, which records its command line), and the warning
// beep when neither opens the address. Also where the hand cursor comes from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "controls/link_static.h"
#include "framework/dialog.h"
#include "tests/support/prefix_files.h"
#include "tests/support/setup_runner.h"
#include "tests/windows/controls/control_probe.h"
#include "tests/windows/controls/controls_test_ids.h"
#include "tests/windows/controls/import_patch.h"
#include "tests/windows/framework/ui_pump.h"

namespace {
constexpr char kProbeOut[] = "C:\\probe_out.txt";
constexpr char kAddress[] = "fqnone:eula-page";  // a scheme nothing is registered for

std::vector<UINT> g_beeps;

BOOL WINAPI RecordBeep(UINT type) {
    g_beeps.push_back(type);
    return TRUE;
}

void SetDefault(const std::string& key, const std::string& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &handle, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(handle);
}

// Registers ".htm" as class (none: no ".htm" key) whose open command is command (none: no key).
void RegisterHtm(const char* className, const char* command) {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".htm");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "FqTestPage");
    if (className == nullptr) return;
    SetDefault(".htm", className);
    if (command != nullptr) SetDefault(std::string(className) + "\\shell\\open\\command", command);
}

class LinkOpenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_NE(PatchImport("user32.dll", "MessageBeep", reinterpret_cast<void*>(&RecordBeep)),
                  nullptr);
        SetEnvironmentVariableA("FQ_PROBE_OUT", kProbeOut);
    }
    void SetUp() override {
        ASSERT_NE(std::getenv("FQ_LINK_PROBE"), nullptr);
        ASSERT_TRUE(dialog.Create(IDD_CONTROLS));
        ASSERT_TRUE(link.SubclassWindow(GetDlgItem(dialog.m_hWnd, IDC_LINK_TEXT)));
        item = link.m_hWnd;
        g_beeps.clear();
        DeleteFileA(kProbeOut);
    }
    // Clicks with the mouse messages that make the static report STN_CLICKED.
    void Click() {
        SendMessageA(item, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(item, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
    // The probe's recorded command line, or "" when it did not run within a few seconds.
    static std::string ProbeCommandLine(DWORD waitMs) {
        PumpUntil([] { return GetFileAttributesA(kProbeOut) != INVALID_FILE_ATTRIBUTES; }, waitMs);
        return ReadWholeFile(kProbeOut);
    }

    CDialog dialog;
    CLinkStatic link;
    HWND item = nullptr;
};

TEST_F(LinkOpenTest, ShellOpenSucceedsAndMarksTheLinkVisited) {
    const std::string probe = HostPathFromEnvironment("FQ_LINK_PROBE");
    link.SetTargetUrl(probe.c_str());
    UpdateWindow(item);
    Click();
    EXPECT_TRUE(link.IsVisited());
    EXPECT_FALSE(link.IsHovering());
    EXPECT_TRUE(HasPendingPaint(item));  // repaints in the visited colour
    EXPECT_EQ(QueryColours(dialog.m_hWnd, item).text, RGB(85, 26, 139));
    EXPECT_TRUE(g_beeps.empty());
    EXPECT_NE(ProbeCommandLine(5000).find("link_probe"), std::string::npos);
}

TEST_F(LinkOpenTest, ShellFailureFallsBackToTheRegisteredHtmCommand) {
    const std::string probe = "\"" + HostPathFromEnvironment("FQ_LINK_PROBE") + "\"";
    struct FallbackCase {
        std::string registered;
        std::string expected;
    };
    const FallbackCase cases[] = {
        // The quoted placeholder and the switches after it are dropped; the space before stays.
        {probe + " \"%1\" -nohome", probe + "  " + kAddress},
        {probe + " -url %1 -new", probe + " -url  " + kAddress},
        {probe + " -new", probe + " -new " + kAddress},
    };
    link.SetTargetUrl(kAddress);
    for (const FallbackCase& c : cases) {
        RegisterHtm("FqTestPage", c.registered.c_str());
        DeleteFileA(kProbeOut);
        link.SetVisited(FALSE);
        Click();
        EXPECT_TRUE(link.IsVisited()) << c.registered;
        EXPECT_EQ(ProbeCommandLine(5000), c.expected);
    }
    EXPECT_TRUE(g_beeps.empty());
}

TEST_F(LinkOpenTest, NothingOpensTheAddressSoItBeepsAndClearsVisited) {
    const std::string longAddress = "fqnone:" + std::string(300, 'p');
    const std::string longCommand =
        "\"" + HostPathFromEnvironment("FQ_LINK_PROBE") + "\" " + std::string(220, 'x') + " \"%1\"";
    struct FailureCase {
        const char* name;
        const char* className;
        std::string command;
        std::string address;
    };
    const FailureCase cases[] = {
        {"no .htm class", nullptr, "", kAddress},
        {"class without open command", "FqTestPage", "", kAddress},
        {"command names no program", "FqTestPage", "C:\\nowhere\\browser.exe \"%1\"", kAddress},
        // Command and address do not fit the 520-character command line: nothing is run.
        {"command line too long", "FqTestPage", longCommand, longAddress},
    };
    for (const FailureCase& c : cases) {
        RegisterHtm(c.className, c.command.empty() ? nullptr : c.command.c_str());
        link.SetTargetUrl(c.address.c_str());
        link.SetVisited(TRUE);
        UpdateWindow(item);
        g_beeps.clear();
        Click();
        EXPECT_FALSE(link.IsVisited()) << c.name;
        EXPECT_EQ(g_beeps, std::vector<UINT>{MB_ICONEXCLAMATION}) << c.name;
        // Only the flag changes; the unvisited colour shows from the next repaint on.
        EXPECT_FALSE(HasPendingPaint(item)) << c.name;
        EXPECT_EQ(QueryColours(dialog.m_hWnd, item).text, RGB(0, 0, 238)) << c.name;
    }
    EXPECT_EQ(ProbeCommandLine(300), "");
}

TEST_F(LinkOpenTest, ReadClassDefaultNeedsAReadableDefaultValue) {
    RegisterHtm("FqTestPage", "browser.exe %1");
    char output[64] = "unchanged";
    EXPECT_EQ(CLinkStatic::ReadClassDefault(HKEY_CLASSES_ROOT, ".htm", output, sizeof output), 0);
    EXPECT_STREQ(output, "FqTestPage");
    EXPECT_EQ(CLinkStatic::ReadClassDefault(HKEY_CLASSES_ROOT, "FqTestPage\\shell\\open\\command",
                                            output, sizeof output),
              0);
    EXPECT_STREQ(output, "browser.exe %1");
    // A missing key gives the registry's error and leaves the output alone.
    EXPECT_EQ(
        CLinkStatic::ReadClassDefault(HKEY_CLASSES_ROOT, "FqNoSuchClass", output, sizeof output),
        ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(output, "browser.exe %1");
    // A key whose default value is longer than 259 characters counts as a failed lookup.
    SetDefault("FqTestPage\\long", std::string(300, 'v'));
    EXPECT_NE(
        CLinkStatic::ReadClassDefault(HKEY_CLASSES_ROOT, "FqTestPage\\long", output, sizeof output),
        0);
    EXPECT_STREQ(output, "browser.exe %1");
}

// The cursor comes from cursor 106 of the help program in the Windows folder.
class LinkCursorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char windows[MAX_PATH];
        GetWindowsDirectoryA(windows, sizeof windows);
        helpProgram = std::string(windows) + "\\winhlp32.exe";
        saved = helpProgram + ".saved";
        ASSERT_TRUE(dialog.Create(IDD_CONTROLS));
    }
    void TearDown() override {
        if (GetFileAttributesA(saved.c_str()) != INVALID_FILE_ATTRIBUTES) {
            MoveFileExA(saved.c_str(), helpProgram.c_str(), MOVEFILE_REPLACE_EXISTING);
        }
    }
    LRESULT AskForCursor(HWND item) {
        return SendMessageA(item, WM_SETCURSOR, reinterpret_cast<WPARAM>(item),
                            MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
    std::string helpProgram;
    std::string saved;
    CDialog dialog;
};

TEST_F(LinkCursorTest, WithoutTheHandCursorThePointerIsLeftAlone) {
    // Wine's help program has no cursor 106.
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassWindow(GetDlgItem(dialog.m_hWnd, IDC_LINK_TEXT)));
    EXPECT_EQ(link.GetLinkCursor(), nullptr);
    EXPECT_EQ(AskForCursor(link.m_hWnd), FALSE);
}

TEST_F(LinkCursorTest, HandCursorIsReadFromTheHelpProgramWithoutRunningIt) {
    const char* marker = "C:\\cursor_module_ran.txt";
    ASSERT_TRUE(CopyFileA(helpProgram.c_str(), saved.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(HostPathFromEnvironment("FQ_CURSOR_MODULE").c_str(), helpProgram.c_str(), FALSE));
    DeleteFileA(marker);
    // Wine runs its own help program for that name unless told to prefer the file; with the
    // file preferred, any load that runs code would leave the mark.
    HKEY overrides = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\DllOverrides", 0, nullptr, 0,
                              KEY_SET_VALUE, nullptr, &overrides, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(overrides, "winhlp32.exe", 0, REG_SZ, reinterpret_cast<const BYTE*>("native"),
                   7);
    RegCloseKey(overrides);

    CLinkStatic link;
    ASSERT_TRUE(link.SubclassWindow(GetDlgItem(dialog.m_hWnd, IDC_LINK_TEXT)));
    ASSERT_NE(link.GetLinkCursor(), nullptr);
    EXPECT_EQ(GetFileAttributesA(marker), INVALID_FILE_ATTRIBUTES) << "the module's code ran";
    EXPECT_EQ(AskForCursor(link.m_hWnd), TRUE);
    EXPECT_EQ(GetCursor(), link.GetLinkCursor());
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(link.GetLinkCursor(), &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 8u);  // the hot spot of our planted cursor
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);

    // The mark does appear when the module is loaded for its code, so its absence above counts.
    HMODULE loaded = LoadLibraryA(helpProgram.c_str());
    ASSERT_NE(loaded, nullptr);
    FreeLibrary(loaded);
    EXPECT_NE(GetFileAttributesA(marker), INVALID_FILE_ATTRIBUTES);
}
}  // namespace
