#pragma once
// Resource ids shared by the resource scripts and the program.

// String table (Windows-1252 texts through LoadStringA).
#define IDS_EXIT_BUTTON 1           // "&Beenden"
#define IDS_FINISH_BUTTON 2         // "&Fertig stellen"
#define IDS_QUIT_QUESTION 3         // "Installation beenden?"
#define IDS_CAPTION 4               // "Fotoquill 32-bit Installation"
#define IDS_INVALID_FOLDER 5        // "Ungültiges Zielverzeichnis!"
#define IDS_TARGET_FOLDER_LABEL 6   // "Zielverzeichnis"
#define IDS_INSTALL_FAILED 7        // "Fehler beim Installieren! ..."
#define IDS_BROWSE_TITLE 8          // "Zielverzeichnis:"
#define IDS_ASSOCIATION_QUESTION 9  // "Sie möchten die aktuellen Verknüpfungen ändern ..."
#define IDS_VIEWER_RUNNING 10       // "Warnung: Fotoquill läuft! ..."
#define IDS_CANNOT_CREATE_FOLDER 11 // "Kann Zielverzeichnis nicht erstellen! ..."
#define IDS_SETUP_RUNNING 12        // "Warnung: Fotoquill Setup läuft bereits!"
#define IDS_RECORD_NOT_WRITTEN 13   // "Warnung: Die Deinstallationsdaten ..."

#define IDI_SETUP 111       // icon group of the sheet and the executable
#define IDB_BANNER 113      // picture at the top of three wizard pages
#define IDR_WHATS_NEW 128   // type "TXT": the what's-new text, not part of the payload

// Wizard page dialog templates.
#define IDD_WELCOME 101
#define IDD_ASSOCIATIONS 104
#define IDD_WHATS_NEW 108
#define IDD_READY 109
#define IDD_FINISHED 110
