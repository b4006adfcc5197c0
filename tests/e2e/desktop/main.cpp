// What the end-to-end tests need from the X server that xdotool and the
// x11-utils do not give: a picture of the screen, the clipboard's text, and
// the close request a window manager sends when the title bar's X is pressed.
//
//   kelvane-e2e-desktop screenshot <picture.png> [<window> <x> <y> <width> <height>]
//   kelvane-e2e-desktop clipboard [selection]
//   kelvane-e2e-desktop close <window>

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Prints the three forms to stderr and returns 2, the status every wrong argument count, unknown
// command or unusable window id ends with.
int usage()
{
    QTextStream(stderr) << "usage: kelvane-e2e-desktop screenshot <picture.png> [<window> <x> <y> <w> <h>]\n"
                           "       kelvane-e2e-desktop clipboard [selection]\n"
                           "       kelvane-e2e-desktop close <window>\n";
    return 2;
}

int takeScreenshot(const QStringList &arguments)
{
    // The list still holds the program name and the command, so 3 is the picture alone and 8 adds
    // the window and its rectangle.
    if (arguments.size() != 3 && arguments.size() != 8)
        return usage();
    QPixmap picture;
    if (arguments.size() == 3) {
        // Window 0 grabs the whole screen.
        picture = QGuiApplication::primaryScreen()->grabWindow(0);
    } else {
        // Base 0 takes both a 0x-prefixed hexadecimal id and a decimal one; an unreadable id
        // becomes 0, which grabs the whole screen instead of failing.
        const WId window = arguments.at(3).toULongLong(nullptr, 0);
        picture = QGuiApplication::primaryScreen()->grabWindow(window, arguments.at(4).toInt(), arguments.at(5).toInt(),
                                                               arguments.at(6).toInt(), arguments.at(7).toInt());
    }
    // A failed grab or save returns 1, so a caller can tell it apart from a usage error.
    if (picture.isNull() || !picture.save(arguments.at(2), "PNG")) {
        QTextStream(stderr) << "cannot grab the screen into " << arguments.at(2) << '\n';
        return 1;
    }
    return 0;
}

int printClipboard(const QStringList &arguments)
{
    // No second argument, or any other word, reads the ordinary clipboard.
    const bool selection = arguments.value(2) == QLatin1String("selection");
    QTextStream(stdout) << QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                        : QClipboard::Clipboard);
    return 0;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // With only_if_exists 0 the atom is created when missing; a failed reply yields XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The ICCCM WM_DELETE_WINDOW message: the program decides itself how to close.
int requestClose(const QStringList &arguments)
{
    if (arguments.size() != 3)
        return usage();
    bool valid = false;
    // Base 0 here too; valid stays false for an id that cannot be read.
    const auto window = xcb_window_t(arguments.at(2).toULong(&valid, 0));
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so it is disconnected on this
    // path as well.
    if (!valid || xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return usage();
    }
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes data32 the payload, holding the protocol atom and the timestamp.
    event.format = 32;
    event.window = window;
    event.type = internAtom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = internAtom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t cookie =
        xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, cookie),
                                                                           &std::free);
    xcb_disconnect(connection);
    return error ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Forces the X11 platform before the application starts, so grabs and the clipboard reach the
    // X server even when another platform would be chosen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // A missing command reads as empty and ends in usage().
    const QString command = arguments.value(1);
    if (command == QLatin1String("screenshot"))
        return takeScreenshot(arguments);
    if (command == QLatin1String("clipboard"))
        return printClipboard(arguments);
    if (command == QLatin1String("close"))
        return requestClose(arguments);
    return usage();
}
