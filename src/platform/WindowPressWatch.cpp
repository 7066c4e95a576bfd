#include "WindowPressWatch.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace
{
// The X input extension's button press as the xcb library hands it over: the wire's first 32 bytes,
// the library's full sequence number, then the rest of the wire's event (the layout of
// xcb_input_button_press_event_t, whose header the build need not have).
struct InputButtonPress {
    uint8_t response_type;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t event_type;
    uint16_t deviceid;
    uint32_t time;
    uint32_t detail;
    uint32_t root;
    uint32_t event;
    uint32_t child;
    uint32_t full_sequence;
    int32_t root_x; // 16.16 fixed point
    int32_t root_y;
    int32_t event_x;
    int32_t event_y;
};
const uint16_t XI_BUTTON_PRESS = 4;
// An event another client sent carries this bit; such a press counts as well.
const uint8_t SENT_EVENT_BIT = 0x80;
} // namespace

WindowPressWatch::WindowPressWatch(bool bOnX11, int nButton, Handler handler)
    : m_handler(std::move(handler)), m_bOnX11(bOnX11), m_nButton(nButton)
{
    if (!m_bOnX11)
        return;
    if (QCoreApplication* pApp = QCoreApplication::instance())
        pApp->installNativeEventFilter(this);
}

WindowPressWatch::~WindowPressWatch()
{
    if (QCoreApplication* pApp = QCoreApplication::instance())
        pApp->removeNativeEventFilter(this);
}

// Extension numbers belong to the server: a connection of our own learns the one the toolkit's sees.
int WindowPressWatch::inputExtensionOpcode()
{
    static const int s_nOpcode = [] {
        xcb_connection_t* pConnection = xcb_connect(nullptr, nullptr);
        int nOpcode = -1;
        if (!xcb_connection_has_error(pConnection)) {
            const char szName[] = "XInputExtension";
            xcb_query_extension_reply_t* pReply = xcb_query_extension_reply(
                pConnection, xcb_query_extension(pConnection, uint16_t(strlen(szName)), szName), nullptr);
            if (pReply && pReply->present)
                nOpcode = pReply->major_opcode;
            free(pReply);
        }
        xcb_disconnect(pConnection);
        return nOpcode;
    }();
    return s_nOpcode;
}

bool WindowPressWatch::readInputExtensionPress(const void* pMessage, Press* pPress) const
{
    const auto* pGeneric = static_cast<const xcb_ge_generic_event_t*>(pMessage);
    const auto* pEvent = static_cast<const InputButtonPress*>(pMessage);
    // The number is asked only for a press that may matter: other presses cost no round trip.
    if (pGeneric->event_type != XI_BUTTON_PRESS || int(pEvent->detail) != m_nButton ||
        pGeneric->extension != inputExtensionOpcode())
        return false;
    pPress->nWindow = pEvent->event;
    pPress->nButton = int(pEvent->detail);
    pPress->rootPos = QPoint(pEvent->root_x >> 16, pEvent->root_y >> 16);
    pPress->windowPos = QPoint(pEvent->event_x >> 16, pEvent->event_y >> 16);
    return true;
}

bool WindowPressWatch::nativeEventFilter(const QByteArray& eventType, void* pMessage, long* pResult)
{
    Q_UNUSED(pResult);
    if (!m_bOnX11 || eventType != "xcb_generic_event_t" || !pMessage || !m_handler)
        return false;
    const auto* pEvent = static_cast<const xcb_generic_event_t*>(pMessage);
    const uint8_t nType = pEvent->response_type & uint8_t(~SENT_EVENT_BIT);
    Press press;
    if (nType == XCB_BUTTON_PRESS) {
        const auto* pCore = static_cast<const xcb_button_press_event_t*>(pMessage);
        if (int(pCore->detail) != m_nButton)
            return false;
        press.nWindow = pCore->event;
        press.nButton = pCore->detail;
        press.rootPos = QPoint(pCore->root_x, pCore->root_y);
        press.windowPos = QPoint(pCore->event_x, pCore->event_y);
    } else if (nType != XCB_GE_GENERIC || !readInputExtensionPress(pMessage, &press)) {
        return false;
    }
    return m_handler(press);
}
