#pragma once
// The help switch both programs answer before anything else: "/?", "/help" or "-?",
// typed by a person, so it wins over every other switch.

// True when the command line holds one of the help switches as a whole word (bounded
// by the ends, blanks or quotes), in any case.
bool AsksForHelp(const char* commandLine);
