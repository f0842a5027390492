#include "Platform/Linux/Keyring.h"

#include "Support/Collections.h"
#include "Support/Text.h"

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

namespace wexla {
namespace {

using LicenseVault::Status;

constexpr char serviceInterface[] = "org.freedesktop.Secret.Service";
constexpr char collectionInterface[] = "org.freedesktop.Secret.Collection";
constexpr char itemInterface[] = "org.freedesktop.Secret.Item";
constexpr char propertiesInterface[] = "org.freedesktop.DBus.Properties";
constexpr int defaultTimeout = -1;

KeyringError lockedError()
{
    return {Status::interactionNotAllowed, "The keyring is locked."};
}

Status statusOf(const GError* error)
{
    if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED))
        return Status::interactionNotAllowed;
    if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_NO_SUCH_OBJECT))
        return Status::itemNotFound;
    if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_ACCESS_DENIED))
        return Status::authFailed;
    return error->domain == SECRET_ERROR ? Status::internalError : Status::notAvailable;
}

/// Calls a GLib function, which takes the place for its error last, and throws that error.
template <class Function, class... Arguments>
auto checked(Function function, Arguments... arguments)
{
    g_autoptr(GError) error = nullptr;
    const auto result = function(arguments..., &error);
    if (error)
        throw KeyringError(statusOf(error), QString::fromUtf8(error->message));
    return result;
}

/// D-Bus would cut a text short at a NUL, and so file a secret under an account that nobody asks for.
QByteArray busText(const QString& text)
{
    if (text.contains(QChar::Null) || !text.isValidUtf16())
        throw KeyringError(Status::invalidParameter, "The keyring cannot hold this name.");
    return text.toUtf8();
}

GHashTable* newTable(const Keyring::Attributes& attributes)
{
    g_autoptr(GHashTable) table = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    for (const auto& [name, text] : attributes.asKeyValueRange()) {
        const QByteArray value = busText(text);
        g_hash_table_insert(table, g_strdup(qUtf8Printable(name)), g_strdup(value.constData()));
    }
    return g_hash_table_ref(table);
}

SecretValue* newValue(const QByteArray& secret)
{
    return secret_value_new(secret.constData(), secret.size(), "text/plain");
}

QByteArray bytesOf(SecretValue* value)
{
    gsize size = 0;
    const char* const bytes = secret_value_get(value, &size);
    return {bytes, static_cast<qsizetype>(size)};
}

std::vector<const char*> nullTerminated(const Keyring::ItemPaths& paths)
{
    auto list = mapped<std::vector<const char*>>(paths, &QByteArray::constData);
    list.push_back(nullptr);
    return list;
}

Keyring::ItemPaths toPaths(char** list)
{
    return list ? Keyring::ItemPaths(list, list + g_strv_length(list)) : Keyring::ItemPaths();
}

/// The value inside the reply to a request for a property.
GVariant* propertyIn(GVariant* reply)
{
    if (!reply || !g_variant_is_of_type(reply, G_VARIANT_TYPE("(v)")))
        throw KeyringError(Status::internalError, "The keyring answered in an unknown form.");
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    return value;
}

/// Lets the main context of a call run until nothing of it is due.
void runPending(GMainContext* context)
{
    while (g_main_context_iteration(context, false)) {
    }
}

using Answer = std::shared_ptr<GAsyncResult>;

/// Where the answers to the calls made while it lives arrive, so that none of the application's events
/// is handled while they are awaited.
class AnswerContext {
public:
    AnswerContext() { g_main_context_push_thread_default(m_context.get()); }

    ~AnswerContext()
    {
        // GIO frees some of a finished call's data from the context, which libsecret's own blocking
        // calls never give it the chance to do.
        runPending(m_context.get());
        g_main_context_pop_thread_default(m_context.get());
    }

    /// The callback of a call whose user data is an `Answer`.
    static void keep(GObject*, GAsyncResult* result, void* answer)
    {
        static_cast<Answer*>(answer)->reset(g_object_ref(result), g_object_unref);
    }

    void waitFor(const Answer& answer) const
    {
        while (!answer)
            g_main_context_iteration(m_context.get(), true);
    }

private:
    std::unique_ptr<GMainContext, decltype(&g_main_context_unref)> m_context{g_main_context_new(),
                                                                             g_main_context_unref};
};

/// Asks for a property of every item before it waits for the first answer.
std::vector<Answer> requestAll(GDBusProxy* service, const Keyring::ItemPaths& items, const char* property)
{
    const AnswerContext context;
    std::vector<Answer> answers(items.size());
    for (qsizetype index = 0; index < items.size(); ++index) {
        g_dbus_connection_call(
            g_dbus_proxy_get_connection(service), g_dbus_proxy_get_name(service), items[index].constData(),
            propertiesInterface, "Get", g_variant_new("(ss)", itemInterface, property), G_VARIANT_TYPE("(v)"),
            G_DBUS_CALL_FLAGS_NONE, defaultTimeout, nullptr, AnswerContext::keep, &answers[index]);
    }
    for (const Answer& answer : answers)
        context.waitFor(answer);
    return answers;
}

} // namespace

/// Collects the keyring's announcements of changed items. They wait in a main context of their own
/// until they are taken, so that none is handled amid the application's events.
class Keyring::Watch {
public:
    Watch(GDBusConnection* connection, const QByteArray& owner) : m_connection(connection)
    {
        g_object_ref(m_connection);
        g_main_context_push_thread_default(m_context.get());
        for (const char* interface : {serviceInterface, collectionInterface}) {
            m_subscriptions.push_back(g_dbus_connection_signal_subscribe(
                connection, owner.constData(), interface, nullptr, nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                &Watch::receive, this, nullptr));
        }
        g_main_context_pop_thread_default(m_context.get());
    }

    ~Watch()
    {
        for (const guint subscription : m_subscriptions)
            g_dbus_connection_signal_unsubscribe(m_connection, subscription);
        runPending(m_context.get());
        g_object_unref(m_connection);
    }

    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    Reports take()
    {
        runPending(m_context.get());
        return std::exchange(m_reports, {});
    }

private:
    static void receive(GDBusConnection*, const char*, const char*, const char*, const char* member,
                        GVariant* parameters, void* watch)
    {
        Reports& reports = static_cast<Watch*>(watch)->m_reports;
        const QByteArrayView name(member);
        if (name == "CollectionCreated" || name == "CollectionDeleted") {
            reports.everything = true;
        } else if (name.startsWith("Item") && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(o)"))) {
            const char* item = nullptr;
            g_variant_get(parameters, "(&o)", &item);
            reports.items.insert(item);
        }
    }

    GDBusConnection* m_connection;
    std::unique_ptr<GMainContext, decltype(&g_main_context_unref)> m_context{g_main_context_new(),
                                                                             g_main_context_unref};
    std::vector<guint> m_subscriptions;
    Reports m_reports;
};

Keyring::Keyring()
    // A service of its own rather than libsecret's shared one, whose session would outlive a restart.
    : m_service(
        checked(secret_service_open_sync, SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr),
        g_object_unref)
{
    g_autofree char* path =
        checked(secret_service_read_alias_dbus_path_sync, m_service.get(), "default", nullptr);
    if (!path)
        throw KeyringError(Status::noDefaultKeychain, "There is no default keyring.");
    m_defaultCollection = path;

    const State current = state();
    m_owner = current.owner;
    // Only the process that answered may announce changes: another one is another keyring.
    m_watch = std::make_unique<Watch>(g_dbus_proxy_get_connection(G_DBUS_PROXY(m_service.get())), m_owner);
    if (current.isLocked)
        unlock({m_defaultCollection});
}

Keyring::~Keyring() = default;

Keyring::State Keyring::state() const
{
    // A message rather than a call, as only the reply tells who sent it.
    GDBusProxy* const proxy = G_DBUS_PROXY(m_service.get());
    g_autoptr(GDBusMessage) request = g_dbus_message_new_method_call(
        g_dbus_proxy_get_name(proxy), m_defaultCollection.constData(), propertiesInterface, "Get");
    g_dbus_message_set_body(request, g_variant_new("(ss)", collectionInterface, "Locked"));
    g_autoptr(GDBusMessage) reply =
        checked(g_dbus_connection_send_message_with_reply_sync, g_dbus_proxy_get_connection(proxy), request,
                G_DBUS_SEND_MESSAGE_FLAGS_NONE, defaultTimeout, nullptr, nullptr);
    checked(g_dbus_message_to_gerror, reply);

    g_autoptr(GVariant) locked = propertyIn(g_dbus_message_get_body(reply));
    if (!g_variant_is_of_type(locked, G_VARIANT_TYPE_BOOLEAN))
        throw KeyringError(Status::internalError, "The keyring answered in an unknown form.");
    return {.isLocked = g_variant_get_boolean(locked) != 0, .owner = g_dbus_message_get_sender(reply)};
}

bool Keyring::isCurrent() const
{
    const State current = state();
    return !current.isLocked && current.owner == m_owner;
}

Keyring::Reports Keyring::takeReports()
{
    return m_watch->take();
}

void Keyring::unlock(const ItemPaths& objects) const
{
    auto paths = nullTerminated(objects);
    const AnswerContext context;
    Answer answer;
    secret_service_unlock_dbus_paths(m_service.get(), paths.data(), nullptr, AnswerContext::keep, &answer);
    context.waitFor(answer);
    if (checked(secret_service_unlock_dbus_paths_finish, m_service.get(), answer.get(), nullptr)
        < objects.size())
        throw lockedError();
}

Keyring::ItemPaths Keyring::search(const Attributes& attributes) const
{
    g_autoptr(GHashTable) table = newTable(attributes);
    g_auto(GStrv) unlocked = nullptr;
    g_auto(GStrv) locked = nullptr;
    checked(secret_service_search_for_dbus_paths_sync, m_service.get(), nullptr, table, nullptr, &unlocked,
            &locked);

    // A keyring that was locked a moment ago may have answered "nothing found". The question is also
    // the last before the answer is used, so whatever the keyring announced before it has arrived.
    const State current = state();
    if (current.owner != m_owner)
        throw KeyringError(Status::notAvailable, "The keyring has restarted.");
    if (current.isLocked)
        throw lockedError();
    const ItemPaths lockedElsewhere = toPaths(locked);
    if (!lockedElsewhere.isEmpty())
        unlock(lockedElsewhere);
    return toPaths(unlocked) + lockedElsewhere;
}

std::vector<std::optional<QString>> Keyring::attributeOf(const ItemPaths& items, const char* name) const
{
    GDBusProxy* const proxy = G_DBUS_PROXY(m_service.get());
    std::vector<std::optional<QString>> values;
    for (const auto& answer : requestAll(proxy, items, "Attributes")) {
        g_autoptr(GVariant) reply =
            checked(g_dbus_connection_call_finish, g_dbus_proxy_get_connection(proxy), answer.get());
        g_autoptr(GVariant) attributes = propertyIn(reply);
        const char* value = nullptr;
        values.push_back(g_variant_lookup(attributes, name, "&s", &value) ? Text::fromUtf8(value)
                                                                          : std::nullopt);
    }
    return values;
}

QHash<Keyring::ItemPath, QByteArray> Keyring::secretsOf(const ItemPaths& items) const
{
    // libsecret has a function for this call, but in 0.20 it leaks every reply.
    GVariant* const request = g_variant_new("(^aoo)", nullTerminated(items).data(),
                                            secret_service_get_session_dbus_path(m_service.get()));
    g_autoptr(GVariant) reply = checked(g_dbus_proxy_call_sync, G_DBUS_PROXY(m_service.get()), "GetSecrets",
                                        request, G_DBUS_CALL_FLAGS_NONE, defaultTimeout, nullptr);

    QHash<ItemPath, QByteArray> secrets;
    g_autoptr(GVariantIter) entries = nullptr;
    g_variant_get(reply, "(a{o(oayays)})", &entries);
    const char* item = nullptr;
    GVariant* encrypted = nullptr;
    while (g_variant_iter_loop(entries, "{&o@(oayays)}", &item, &encrypted)) {
        g_autoptr(SecretValue) value = secret_service_decode_dbus_secret(m_service.get(), encrypted);
        if (value)
            secrets.insert(item, bytesOf(value));
    }
    return secrets;
}

void Keyring::add(const QString& label, const Attributes& attributes, const QByteArray& secret) const
{
    g_autoptr(GHashTable) table = newTable(attributes);
    g_autoptr(SecretValue) value = newValue(secret);
    if (!checked(secret_service_store_sync, m_service.get(), nullptr, table, m_defaultCollection.constData(),
                 qUtf8Printable(label), value, nullptr))
        throw lockedError();
}

void Keyring::update(const ItemPath& item, const QByteArray& secret) const
{
    g_autoptr(SecretItem) proxy = checked(secret_item_new_for_dbus_path_sync, m_service.get(),
                                          item.constData(), SECRET_ITEM_NONE, nullptr);
    g_autoptr(SecretValue) value = newValue(secret);
    checked(secret_item_set_secret_sync, proxy, value, nullptr);
}

void Keyring::remove(const ItemPath& item) const
{
    // False without an error means that the user turned down the keyring's question.
    if (!checked(secret_service_delete_item_dbus_path_sync, m_service.get(), item.constData(), nullptr))
        throw lockedError();
}

} // namespace wexla
