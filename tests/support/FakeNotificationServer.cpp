/*
 * Answers desktop notification calls on the session bus and records them for a test to inspect.
 * The constructor starts a thread and waits until Serve has either taken the bus name or given up.
 * From then on GDBus delivers calls to OnMethodCall on that thread, which stores them under the
 * lock, while the test reads copies from its own thread. The destructor stops the loop, if it
 * runs, and joins the thread.
 */
#include "tests/support/FakeNotificationServer.h"

#include <gio/gio.h>

namespace tavik::testing {

namespace {

// GDBus checks incoming arguments against these types before it calls the handler, so the XML, the
// unpacking and the replies in OnMethodCall must be changed together.
constexpr const char* INTERFACE_XML = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

void OnMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                  GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* server = static_cast<FakeNotificationServer*>(data);
    const std::string name = method;
    if (name == "GetCapabilities") {
        // The "^as" format reads a plain C array up to its null entry, so the terminator is
        // required.
        const gchar* capabilities[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    } else if (name == "GetServerInformation") {
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(ssss)", "tavik-test", "tavik", "1", "1.2"));
    } else if (name == "Notify") {
        const gchar* app = nullptr;
        guint32 replaces = 0;
        const gchar* icon = nullptr;
        const gchar* summary = nullptr;
        const gchar* body = nullptr;
        // "&s" borrows strings owned by `parameters`, so nothing is freed here; Shown copies them
        // before the call ends. The "@" items given null pointers are skipped: actions, hints and
        // the timeout are not kept.
        g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                      nullptr, nullptr, nullptr);
        // Recorded before the reply is sent, so a client that has its answer can already find the
        // entry in ShownSoFar.
        server->RecordShown({app, replaces, summary, body});
        // A replacement keeps its id, and a new notification gets 7: replaces 0 answers 7,
        // replaces 12 answers 12. Two new notifications therefore share the id 7.
        g_dbus_method_invocation_return_value(invocation,
                                              g_variant_new("(u)", replaces != 0 ? replaces : 7u));
    } else if (name == "CloseNotification") {
        guint32 id = 0;
        g_variant_get(parameters, "(u)", &id);
        server->RecordClosed(id);
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }
}

} // namespace

FakeNotificationServer::FakeNotificationServer() {
    thread = std::thread([this] { Serve(); });
    // The flag covers both orders of events: if Serve finishes its setup before this wait begins,
    // the predicate is already true and the missed wake-up does no harm.
    std::unique_lock guard(lock);
    started.wait(guard, [this] { return startDone; });
}

FakeNotificationServer::~FakeNotificationServer() {
    // When the name was not taken, Serve skips its loop and returns by itself, so the join is
    // enough. When it was taken, `loop` and `context` stay alive until the quit lets Serve go on
    // to release them.
    if (running) {
        // Through the server's own context: a quit asked before its loop runs would be lost.
        g_main_context_invoke(
            context,
            [](gpointer mainLoop) {
                g_main_loop_quit(static_cast<GMainLoop*>(mainLoop));
                return G_SOURCE_REMOVE;
            },
            loop);
    }
    thread.join();
}

void FakeNotificationServer::Serve() {
    context = g_main_context_new();
    // GDBus delivers calls to the context that is the thread's default when the object is
    // registered. Without this push they would go to the global context, which this thread does
    // not run.
    g_main_context_push_thread_default(context);
    bool owned = false;
    GError* error = nullptr;
    // A connection of its own, apart from the one the notifier under test shares.
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (address != nullptr) {
        // Reached with `error` still null, since an address was returned, so the same variable can
        // be used again. The message bus flag makes GDBus do the initial Hello exchange that a bus
        // expects from a new connection.
        connection = g_dbus_connection_new_for_address_sync(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        g_free(address);
    }
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(INTERFACE_XML, nullptr);
    if (connection != nullptr && info != nullptr) {
        static const GDBusInterfaceVTable vtable{OnMethodCall, nullptr, nullptr, {}};
        // Registered before the name is requested, so a client that sees the name appear finds the
        // object already in place.
        g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                          info->interfaces[0], &vtable, this, nullptr, nullptr);
        // Flag 4 makes the bus refuse at once, rather than queue this connection, when another
        // server holds the name; `owned` then stays false and Running() reports it.
        GVariant* reply = g_dbus_connection_call_sync(
            connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName",
            g_variant_new("(su)", "org.freedesktop.Notifications",
                          static_cast<guint32>(4) /* DO_NOT_QUEUE */),
            G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (reply != nullptr) {
            guint32 result = 0;
            g_variant_get(reply, "(u)", &result);
            owned = result == 1; // PRIMARY_OWNER
            g_variant_unref(reply);
        }
    }
    if (error != nullptr) {
        g_error_free(error);
    }
    // Created even when the name was not taken, so the release below needs no condition, and
    // before `running` is published, so the destructor finds it set.
    loop = g_main_loop_new(context, FALSE);
    {
        std::lock_guard guard(lock);
        running = owned;
        startDone = true;
    }
    started.notify_all();
    if (owned) {
        g_main_loop_run(loop);
    }
    g_main_loop_unref(loop);
    if (info != nullptr) {
        g_dbus_node_info_unref(info);
    }
    if (connection != nullptr) {
        g_object_unref(connection);
    }
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
}

std::vector<FakeNotificationServer::Shown> FakeNotificationServer::ShownSoFar() const {
    // Returns a copy taken under the lock, because the server thread may append at the same
    // moment.
    std::lock_guard guard(lock);
    return shown;
}

std::vector<unsigned> FakeNotificationServer::ClosedSoFar() const {
    std::lock_guard guard(lock);
    return closed;
}

void FakeNotificationServer::RecordShown(Shown entry) {
    std::lock_guard guard(lock);
    shown.push_back(std::move(entry));
}

void FakeNotificationServer::RecordClosed(unsigned id) {
    std::lock_guard guard(lock);
    closed.push_back(id);
}

} // namespace tavik::testing
