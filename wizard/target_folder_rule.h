#pragma once
// What the welcome page accepts as a target folder when the user presses Next.

// True when text names a drive: the runtime's path splitter finds a drive part
// exactly when the second character is a colon. Nothing is trimmed, so a
// leading blank, an empty text and a network path (\\server\share) are refused.
bool TargetFolderHasDrive(const char* text);
