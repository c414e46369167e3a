#pragma once
// The two boxes the setup may show before it does anything: the help for the
// command line and the refusal without administrative rights.

// The options, their meanings and defaults, and the exit statuses.
void ShowCommandLineHelp();

// Says to start the setup as administrator.
void ShowNoAdminRightsMessage();
