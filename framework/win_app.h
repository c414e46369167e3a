#pragma once
// The application object: one per program, constructed during static
// initialisation; the entry point hands control to its InitInstance.
#include <windows.h>

class CWnd;

class CWinApp {
  public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Does the program's work; its result is kept for compatibility, no message loop follows.
    virtual BOOL InitInstance();
    // The process's exit status once InitInstance has returned.
    virtual int ExitInstance();
    // Gives dialogs the system's current control look (common controls, visual styles),
    // through the older registration where common controls predate 4.70.
    BOOL Enable3dControls();

    const char* m_pszAppName;
    HINSTANCE m_hInstance = nullptr;
    // The window that stands for the program while it runs, e.g. the modal wizard sheet.
    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
