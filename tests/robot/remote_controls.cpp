#include "tests/robot/remote_controls.h"

#include <commctrl.h>

namespace {
const unsigned long kSendTimeoutMs = 10000;

LRESULT SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs,
                             &result)) {
        return 0;
    }
    return static_cast<LRESULT>(result);
}

std::string FromWide(const wchar_t* text) {
    char converted[1024] = "";
    WideCharToMultiByte(CP_ACP, 0, text, -1, converted, sizeof converted, nullptr, nullptr);
    return converted;
}

// LVITEMW followed by its text buffer, as the list writes into it in the other process.
struct RemoteItem {
    LVITEMW item;
    wchar_t text[512];
};
}  // namespace

std::string WindowText(HWND window) {
    char text[4096] = "";
    int length = static_cast<int>(SendWithin(window, WM_GETTEXTLENGTH, 0, 0));
    if (length >= static_cast<int>(sizeof text)) {
        std::string whole(static_cast<std::size_t>(length) + 1, '\0');
        SendWithin(window, WM_GETTEXT, whole.size(), reinterpret_cast<LPARAM>(&whole[0]));
        whole.resize(static_cast<std::size_t>(length));
        return whole;
    }
    SendWithin(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

std::string ClassName(HWND window) {
    char name[128] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsChecked(HWND button) {
    return SendWithin(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool IsShown(HWND window) {
    return window != nullptr && IsWindowVisible(window);
}

RemoteBuffer::RemoteBuffer(HWND window, std::size_t size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    m_process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (m_process == nullptr) return;
    m_address = VirtualAllocEx(m_process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
    if (m_address != nullptr) VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
    if (m_process != nullptr) CloseHandle(m_process);
}

bool RemoteBuffer::Write(const void* bytes, std::size_t size, std::size_t offset) {
    SIZE_T written = 0;
    return m_address != nullptr &&
           WriteProcessMemory(m_process, static_cast<char*>(m_address) + offset, bytes, size,
                              &written) &&
           written == size;
}

bool RemoteBuffer::Read(void* bytes, std::size_t size, std::size_t offset) const {
    SIZE_T read = 0;
    return m_address != nullptr &&
           ReadProcessMemory(m_process, static_cast<char*>(m_address) + offset, bytes, size,
                             &read) &&
           read == size;
}

std::vector<ListRow> ReadListRows(HWND list) {
    std::vector<ListRow> rows;
    RemoteBuffer remote(list, sizeof(RemoteItem));
    if (remote.address() == nullptr) return rows;
    int count = static_cast<int>(SendWithin(list, LVM_GETITEMCOUNT, 0, 0));
    auto* remoteItem = static_cast<RemoteItem*>(remote.address());
    for (int row = 0; row < count; ++row) {
        ListRow read;
        for (int column = 0; column < 2; ++column) {
            RemoteItem local = {};
            local.item.iSubItem = column;
            local.item.pszText = remoteItem->text;
            local.item.cchTextMax = static_cast<int>(sizeof local.text / sizeof local.text[0]);
            if (!remote.Write(&local, sizeof local)) return {};
            SendWithin(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                       reinterpret_cast<LPARAM>(remoteItem));
            if (!remote.Read(&local, sizeof local)) return {};
            local.text[sizeof local.text / sizeof local.text[0] - 1] = L'\0';
            (column == 0 ? read.label : read.description) = FromWide(local.text);
        }
        UINT state = static_cast<UINT>(
            SendWithin(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK));
        read.stateImage = static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12);
        rows.push_back(read);
    }
    return rows;
}

bool SetListRowChecked(HWND list, int row, bool checked) {
    RemoteBuffer remote(list, sizeof(LVITEMW));
    LVITEMW item = {};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    if (!remote.Write(&item, sizeof item)) return false;
    return SendWithin(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                      reinterpret_cast<LPARAM>(remote.address())) != 0;
}

std::vector<int> ListColumnWidths(HWND list) {
    std::vector<int> widths;
    HWND header = reinterpret_cast<HWND>(SendWithin(list, LVM_GETHEADER, 0, 0));
    int columns =
        header != nullptr ? static_cast<int>(SendWithin(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    for (int column = 0; column < columns; ++column) {
        widths.push_back(
            static_cast<int>(SendWithin(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0)));
    }
    return widths;
}
