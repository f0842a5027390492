#include "Harness/Figures.h"
#include "Helpers/PrivateKeyring.h"
#include "Helpers/Scratch.h"
#include "PluginScanCore/Store/PluginStore.h"

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

using namespace wexla;

namespace {

constexpr int secretCount = 500;
constexpr char baselineService[] = "bench.baseline";

/// Fails unless the call behind it left no error.
void require(GError* error)
{
    if (error) {
        const QString message = QString::fromUtf8(error->message);
        g_error_free(error);
        throw Error(message);
    }
}

GHashTable* newAttributes(const QByteArray& service, const QByteArray& account = {})
{
    GHashTable* attributes = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, g_free);
    g_hash_table_insert(attributes, const_cast<char*>("service"), g_strdup(service.constData()));
    if (!account.isNull())
        g_hash_table_insert(attributes, const_cast<char*>("account"), g_strdup(account.constData()));
    return attributes;
}

/// A secret of about the size of the store's envelopes.
QByteArray secretText(int index)
{
    return R"({"licenseType":"serial","serial":"AAAA-BBBB-)" + QByteArray::number(index) + R"("})";
}

/// What the keyring itself takes: one connection, one session, one call for each new item.
bench::Milliseconds keyringWrites()
{
    GError* error = nullptr;
    g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    require(error);

    const auto start = std::chrono::steady_clock::now();
    for (int index = 0; index < secretCount; ++index) {
        g_autoptr(GHashTable) attributes = newAttributes(baselineService, QByteArray::number(index));
        const QByteArray text = secretText(index);
        g_autoptr(SecretValue) value = secret_value_new(text.constData(), text.size(), "text/plain");
        secret_service_store_sync(service, nullptr, attributes, SECRET_COLLECTION_DEFAULT, "Baseline", value,
                                  nullptr, &error);
        require(error);
    }
    const bench::Milliseconds time = std::chrono::steady_clock::now() - start;

    // The keyring rewrites its file on every change, so the store must start from as few items.
    g_autoptr(GHashTable) attributes = newAttributes(baselineService);
    secret_service_clear_sync(service, nullptr, attributes, nullptr, &error);
    require(error);
    return time;
}

/// One search for the items' paths, then every secret in one call.
void batchedRead(const PluginStore& store)
{
    GError* error = nullptr;
    g_autoptr(SecretService) service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    require(error);
    g_autoptr(GHashTable) attributes = newAttributes(store.keychainService().toUtf8());
    g_auto(GStrv) unlocked = nullptr;
    secret_service_search_for_dbus_paths_sync(service, nullptr, attributes, nullptr, &unlocked, nullptr,
                                              &error);
    require(error);

    GVariant* const request =
        g_variant_new("(^aoo)", unlocked, secret_service_get_session_dbus_path(service));
    g_autoptr(GVariant) reply = g_dbus_proxy_call_sync(G_DBUS_PROXY(service), "GetSecrets", request,
                                                       G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
    require(error);
    g_autoptr(GVariant) secrets = g_variant_get_child_value(reply, 0);
    if (g_variant_n_children(secrets) != secretCount)
        throw Error("The batched read missed some secrets.");
}

UserData fullData()
{
    UserData data;
    for (int index = 0; index < secretCount / 2; ++index) {
        const QString number = QString::number(index);
        const QString key = "vendor|plug-in " + number;
        data.licenses[key] = {.pluginKey = key, .licenseType = "serial", .serial = "AAAA-BBBB-" + number};
        data.vaultItems.push_back(
            {.id = "item-" + number, .title = "Item " + number, .password = "open " + number});
    }
    return data;
}

bench::Milliseconds firstSave(const PluginStore& store)
{
    const UserData data = fullData();
    const auto start = std::chrono::steady_clock::now();
    store.save(data);
    return std::chrono::steady_clock::now() - start;
}

void toggleStar(const PluginStore& store)
{
    UserData data = store.load();
    data.starred = data.starred.isEmpty() ? QStringList{"vendor|plug-in 0"} : QStringList();
    store.save(data);
}

} // namespace

int main()
{
    const test::Scratch scratch;
    test::connectToPrivateKeyring();
    const PluginStore store;

    const auto writes = keyringWrites();
    const auto save = firstSave(store);
    if (store.load().licenses.size() != secretCount / 2)
        throw Error("The first save lost secrets.");
    const auto edit = bench::medianTime([&] { toggleStar(store); });
    const auto read = bench::medianTime([&] { batchedRead(store); });

    bench::Figures figures;
    figures.compare("first save of 500 secrets", save, 1.5, "500 keyring writes on one connection", writes);
    figures.compare("one star edit with 500 secrets", edit, 2, "one batched read of them", read);
    return figures.exitStatus();
}
