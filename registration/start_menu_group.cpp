#include "registration/start_menu_group.h"

// The first link's name is "Fotoquill %d.%2d.lnk" with 4 and 42.
const GroupLink kGroupLinks[kGroupLinkCount] = {
    {"Fotoquill 4.42.lnk", "fqshow32.exe", nullptr, -1, false},
    {"Fotoquill - Thumbnails.lnk", "fqshow32.exe", "/thumbs", 7, false},
    {"Fotoquill deinstallieren.lnk", "fq_uninstall.exe", nullptr, -1, true},
    {"\xDC"
     "ber Fotoquill.lnk",
     "fq_about.txt", nullptr, -1, false},
    {"Was ist neu.lnk", "fq_changes.txt", nullptr, -1, false},
    {"Kommandozeilen-Optionen.lnk", "fq_options.txt", nullptr, -1, false},
    {"Verf\xFCgbare PlugIns.lnk", "fq_plugins.txt", nullptr, -1, false},
    {"Verf\xFCgbare Sprachen.lnk", "fq_languages.txt", nullptr, -1, false},
    {"Fotoquill Hilfe.lnk", "help\\fqshow32_deutsch.chm", nullptr, -1, false},
};
