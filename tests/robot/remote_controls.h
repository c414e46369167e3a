#pragma once
// Reading the controls of another process as a person sees them. Texts are the
// system's ANSI code page (Windows-1252 here).
#include <windows.h>

#include <string>
#include <vector>

std::string WindowText(HWND window);
std::string ClassName(HWND window);
// BST_CHECKED of a check box or radio button.
bool IsChecked(HWND button);
// Visible on the screen: the window and every parent shown.
bool IsShown(HWND window);

// One row of a list view with check boxes.
struct ListRow {
    std::string label;        // column 0
    std::string description;  // column 1
    int stateImage = 0;       // 1 unchecked, 2 checked
};

// The rows of a list view of another process, read through memory allocated in that
// process; empty when the list could not be read.
std::vector<ListRow> ReadListRows(HWND list);
// Sets a row's check box (state image 2 or 1), as a click on it would.
bool SetListRowChecked(HWND list, int row, bool checked);
// The widths of the list's columns in pixels, in column order.
std::vector<int> ListColumnWidths(HWND list);

// A block of memory inside another process, freed with the object.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, std::size_t size);
    ~RemoteBuffer();
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    void* address() const { return m_address; }
    bool Write(const void* bytes, std::size_t size, std::size_t offset = 0);
    bool Read(void* bytes, std::size_t size, std::size_t offset = 0) const;

private:
    HANDLE m_process = nullptr;
    void* m_address = nullptr;
};
