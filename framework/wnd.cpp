#include "framework/wnd.h"

#include <memory>
#include <vector>

#include "framework/handler_call.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

namespace {
// All windows live on the one user-interface thread and there are a few dozen at most: lists
// searched in order serve as well as a tree, with far less code in the programs.
struct PermanentEntry {
    HWND handle;
    CWnd* window;
};
struct TemporaryEntry {
    HWND handle;
    std::unique_ptr<CWnd> window;
};

std::vector<PermanentEntry>& PermanentMap() {
    static std::vector<PermanentEntry> map;
    return map;
}

std::vector<TemporaryEntry>& TemporaryMap() {
    static std::vector<TemporaryEntry> map;
    return map;
}

template <class Entry>
typename std::vector<Entry>::iterator FindEntry(std::vector<Entry>& list, HWND handle) {
    auto it = list.begin();
    while (it != list.end() && it->handle != handle) ++it;
    return it;
}

BOOL MatchesEntry(const FqMessageMapEntry& entry, UINT message, WPARAM wParam) {
    if (entry.message != message) return FALSE;
    if (message != WM_COMMAND && message != kReflectedMessageBase + WM_COMMAND) return TRUE;
    UINT id = LOWORD(wParam);
    return entry.code == HIWORD(wParam) && id >= entry.idFirst && id <= entry.idLast;
}
}  // namespace

const FqMessageMap* CWnd::GetThisMessageMap() {
    static const FqMessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const FqMessageMap map = {nullptr, entries};
    return &map;
}

const FqMessageMap* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

CWnd::~CWnd() {
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND handle) {
    auto found = FindEntry(PermanentMap(), handle);
    return found != PermanentMap().end() ? found->window : nullptr;
}

CWnd* CWnd::FromHandle(HWND handle) {
    if (handle == nullptr) return nullptr;
    if (CWnd* permanent = FromHandlePermanent(handle)) return permanent;
    auto& temporaries = TemporaryMap();
    auto found = FindEntry(temporaries, handle);
    if (found != temporaries.end()) return found->window.get();
    // Wrappers of windows that are gone are dropped here, so the map stays as small as the live
    // set.
    for (auto it = temporaries.begin(); it != temporaries.end();) {
        it = ::IsWindow(it->handle) ? std::next(it) : temporaries.erase(it);
    }
    auto wrapper = std::make_unique<CWnd>();
    wrapper->m_hWnd = handle;
    CWnd* result = wrapper.get();
    temporaries.push_back({handle, std::move(wrapper)});
    return result;
}

BOOL CWnd::Attach(HWND handle) {
    if (handle == nullptr || m_hWnd != nullptr || FromHandlePermanent(handle) != nullptr) {
        return FALSE;
    }
    auto temporary = FindEntry(TemporaryMap(), handle);
    if (temporary != TemporaryMap().end()) TemporaryMap().erase(temporary);
    PermanentMap().push_back({handle, this});
    m_hWnd = handle;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND handle = m_hWnd;
    if (handle != nullptr && FromHandlePermanent(handle) == this)
        PermanentMap().erase(FindEntry(PermanentMap(), handle));
    m_hWnd = nullptr;
    return handle;
}

BOOL CWnd::SubclassWindow(HWND handle) {
    if (!::IsWindow(handle) || !Attach(handle)) return FALSE;
    PreSubclassWindow();
    LONG_PTR ours = reinterpret_cast<LONG_PTR>(&StandardWindowProc);
    m_pfnSuper = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(handle, GWLP_WNDPROC, ours));
    if (m_pfnSuper == nullptr) {
        Detach();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr) return FALSE;
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    if (m_pfnSuper != nullptr && m_hWnd != nullptr) {
        // Only put the old procedure back if nobody has subclassed the window after us.
        LONG_PTR current = ::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC);
        if (current == reinterpret_cast<LONG_PTR>(&StandardWindowProc)) {
            ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        }
    }
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) return FALSE;
    HWND handle = m_hWnd;
    BOOL destroyed = ::DestroyWindow(handle);
    // A window that was only attached sends its last message past us: unbind it here.
    if (m_hWnd == handle && !::IsWindow(handle)) Detach();
    return destroyed;
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetDlgItem(int id) const {
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

void CWnd::GetWindowText(CString& text) const {
    int length = ::GetWindowTextLengthA(m_hWnd);
    std::unique_ptr<char[]> buffer(new char[length + 1]);
    buffer[0] = '\0';
    ::GetWindowTextA(m_hWnd, buffer.get(), length + 1);
    text = buffer.get();
}

UINT CWnd::GetDlgItemText(int id, char* buffer, int size) const {
    return ::GetDlgItemTextA(m_hWnd, id, buffer, size);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
    DWORD style = GetStyle();
    DWORD changed = (style & ~remove) | add;
    if (changed == style) return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    return TRUE;
}

void CWnd::ClientToScreen(RECT* rect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

void CWnd::ScreenToClient(RECT* rect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    HWND after = insertAfter != nullptr ? insertAfter->m_hWnd : nullptr;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}

BOOL CWnd::RedrawWindow(const RECT* rect, HRGN region, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, region, flags);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
    return ::SetTimer(m_hWnd, id, elapse, proc);
}

HFONT CWnd::GetFont() const {
    return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
}

void CWnd::SetFont(HFONT font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), MAKELPARAM(redraw, 0));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    return ::MessageBoxA(m_hWnd, text, caption, type);
}

void CWnd::OnPaint() {
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}

void CWnd::OnTimer(UINT_PTR) {
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}

void CWnd::OnSysCommand(UINT id, LPARAM lParam) {
    DefWindowProc(WM_SYSCOMMAND, id, lParam);
}

LRESULT CALLBACK CWnd::StandardWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = FromHandlePermanent(hwnd);
    if (wnd == nullptr) return ::DefWindowProcA(hwnd, message, wParam, lParam);
    // Nothing may unwind into the system's code that called us.
    return CallHandler<LRESULT>([=] { return wnd->Dispatch(message, wParam, lParam); }, 0);
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG current = {m_hWnd, message, wParam, lParam, 0, {0, 0}};
    const MSG* outer = m_currentMsg;
    m_currentMsg = &current;
    LRESULT result = WindowProc(message, wParam, lParam);
    m_currentMsg = outer;
    if (message == WM_NCDESTROY) {
        // The window is gone after this message: unbind, then let the object finish.
        m_pfnSuper = nullptr;
        Detach();
        PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *result = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT answer = 0;
        if (!OnNotify(wParam, lParam, &answer)) return FALSE;
        *result = answer;
        return TRUE;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        HWND child = reinterpret_cast<HWND>(lParam);
        LPARAM kind = static_cast<LPARAM>(message - WM_CTLCOLORMSGBOX);
        if (ReflectToChild(child, kReflectedCtlColor, wParam, kind, result)) return TRUE;
    }
    return DispatchToMap(message, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    LRESULT ignored = 0;
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control != nullptr &&
        ReflectToChild(control, kReflectedMessageBase + WM_COMMAND, wParam, lParam, &ignored)) {
        return TRUE;
    }
    return DispatchToMap(WM_COMMAND, wParam, lParam, &ignored);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return DispatchToMap(message, wParam, lParam, result);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    if (m_currentMsg == nullptr) return 0;
    return DefWindowProc(m_currentMsg->message, m_currentMsg->wParam, m_currentMsg->lParam);
}

BOOL CWnd::DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    for (const FqMessageMap* map = GetMessageMap(); map != nullptr;
         map = map->base != nullptr ? map->base() : nullptr) {
        for (const FqMessageMapEntry* entry = map->entries; entry->message != 0; ++entry) {
            if (MatchesEntry(*entry, message, wParam) &&
                entry->handler(this, wParam, lParam, result)) {
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* wnd = FromHandlePermanent(child);
    if (wnd == nullptr || wnd == this) return FALSE;
    return wnd->OnChildNotify(message, wParam, lParam, result);
}
