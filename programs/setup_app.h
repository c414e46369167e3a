#pragma once
// The setup's application object: it chooses the wizard or the unattended road.
#include "framework/win_app.h"

class SetupApp : public CWinApp {
public:
    SetupApp() = default;
    ~SetupApp() override = default;
    // Runs the chosen road to its end; always 0, so no message loop follows.
    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    // The five wizard pages in the sheet, run modally.
    void RunWizard();

    int m_exitStatus = 0;
};
