#pragma once
// Message maps: each class that handles messages lists them between
// BEGIN_MESSAGE_MAP and END_MESSAGE_MAP. Dispatch walks the class's map, then
// its base class's, and finally hands the message to the window's original
// procedure. Each entry holds a small function that unpacks the message
// parameters and calls the member with the types it expects.
#include <windows.h>

class CWnd;

// Messages a parent hands back to the child that sent them arrive here, offset by this base.
constexpr UINT kReflectedMessageBase = WM_APP + 0x3C00;
// Every WM_CTLCOLOR* query is reflected as this one message, with its kind (CTLCOLOR_STATIC, ...).
constexpr UINT kReflectedCtlColor = kReflectedMessageBase + 0x0019;

// Returns TRUE when the message was handled; then *result is the answer.
using FqMessageHandler = BOOL (*)(CWnd* wnd, WPARAM wParam, LPARAM lParam, LRESULT* result);

struct FqMessageMapEntry {
    UINT message;  // 0 ends a map
    UINT code;     // notification code, for command entries
    UINT idFirst;  // command id range, for command entries
    UINT idLast;
    FqMessageHandler handler;
};

struct FqMessageMap {
    const FqMessageMap* (*base)();
    const FqMessageMapEntry* entries;
};

#define DECLARE_MESSAGE_MAP()                       \
  protected:                                        \
    static const FqMessageMap* GetThisMessageMap(); \
    const FqMessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)            \
    const FqMessageMap* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                       \
    }                                                     \
    const FqMessageMap* theClass::GetThisMessageMap() {   \
        using ThisClass = theClass;                       \
        using TheBaseClass = baseClass;                   \
        static const FqMessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                        \
    { 0, 0, 0, 0, nullptr }                                                      \
    }                                                                            \
    ;                                                                            \
    static const FqMessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                                 \
    }

// One entry whose handler body sees wnd (as ThisClass*), wParam, lParam and result.
#define FQ_MESSAGE_ENTRY(message, code, idFirst, idLast, body)                \
    {message, code, idFirst, idLast,                                          \
     [](CWnd* fqWnd, WPARAM wParam, LPARAM lParam, LRESULT* result) -> BOOL { \
         ThisClass* wnd = static_cast<ThisClass*>(fqWnd);                     \
         (void)wnd;                                                           \
         (void)wParam;                                                        \
         (void)lParam;                                                        \
         body                                                                 \
     }},

#define ON_WM_PAINT() FQ_MESSAGE_ENTRY(WM_PAINT, 0, 0, 0, wnd->OnPaint(); *result = 0; return TRUE;)

#define ON_WM_ERASEBKGND()                                                          \
    FQ_MESSAGE_ENTRY(WM_ERASEBKGND, 0, 0, 0, CDC dc(reinterpret_cast<HDC>(wParam)); \
                     *result = wnd->OnEraseBkgnd(&dc); return TRUE;)

#define ON_WM_TIMER()                                                                             \
    FQ_MESSAGE_ENTRY(WM_TIMER, 0, 0, 0, wnd->OnTimer(static_cast<UINT_PTR>(wParam)); *result = 0; \
                     return TRUE;)

#define ON_WM_MOUSEMOVE()                                                         \
    FQ_MESSAGE_ENTRY(WM_MOUSEMOVE, 0, 0, 0,                                       \
                     wnd->OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam)); \
                     *result = 0; return TRUE;)

// pWnd is the window under the cursor when it is one of ours, else null.
#define ON_WM_SETCURSOR()                                                                     \
    FQ_MESSAGE_ENTRY(                                                                         \
        WM_SETCURSOR, 0, 0, 0,                                                                \
        *result = wnd->OnSetCursor(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(wParam)), \
                                   LOWORD(lParam), HIWORD(lParam));                           \
        return TRUE;)

#define ON_WM_SYSCOMMAND()                                                                         \
    FQ_MESSAGE_ENTRY(WM_SYSCOMMAND, 0, 0, 0, wnd->OnSysCommand(static_cast<UINT>(wParam), lParam); \
                     *result = 0; return TRUE;)

// memberFxn: LRESULT (WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) \
    FQ_MESSAGE_ENTRY(message, 0, 0, 0, *result = wnd->memberFxn(wParam, lParam); return TRUE;)

// Command entries: WM_COMMAND with this notification code from this item id; memberFxn: void ().
#define ON_CONTROL(code, id, memberFxn) \
    FQ_MESSAGE_ENTRY(WM_COMMAND, code, id, id, wnd->memberFxn(); *result = 0; return TRUE;)
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)

// A child's own handler for a notification it sent to its parent; memberFxn: void ().
#define ON_CONTROL_REFLECT(code, memberFxn)                                                 \
    FQ_MESSAGE_ENTRY(kReflectedMessageBase + WM_COMMAND, code, 0, 0xFFFF, wnd->memberFxn(); \
                     *result = 0; return TRUE;)

// A child's answer to the colour query its parent received: HBRUSH CtlColor(CDC*, UINT kind).
// A null brush leaves the query to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                         \
    FQ_MESSAGE_ENTRY(kReflectedCtlColor, 0, 0, 0, CDC dc(reinterpret_cast<HDC>(wParam)); \
                     HBRUSH brush = wnd->CtlColor(&dc, static_cast<UINT>(lParam));       \
                     if (brush == nullptr) return FALSE;                                 \
                     *result = reinterpret_cast<LRESULT>(brush); return TRUE;)
