#include "Harness/Figures.h"
#include "Helpers/PrivateKeyring.h"
#include "Helpers/Scratch.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "Support/Files.h"

#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

using namespace wexla;

namespace {

constexpr int secretCount = 500;
constexpr int firstSaveRounds = 3;
constexpr int editRounds = 41;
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

/// This process's one connection to the keyring, with a session open.
SecretService* secretService()
{
    static SecretService* const service = [] {
        GError* error = nullptr;
        SecretService* const opened = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
        require(error);
        return opened;
    }();
    return service;
}

/// Removes every item of the service.
void clearKeyring(const QByteArray& service)
{
    GError* error = nullptr;
    g_autoptr(GHashTable) attributes = newAttributes(service);
    secret_service_clear_sync(secretService(), nullptr, attributes, nullptr, &error);
    require(error);
}

/// What the keyring itself takes: one connection, one session, one call for each new item.
void keyringWrites()
{
    GError* error = nullptr;
    for (int index = 0; index < secretCount; ++index) {
        g_autoptr(GHashTable) attributes = newAttributes(baselineService, QByteArray::number(index));
        const QByteArray text = secretText(index);
        g_autoptr(SecretValue) value = secret_value_new(text.constData(), text.size(), "text/plain");
        secret_service_store_sync(secretService(), nullptr, attributes, SECRET_COLLECTION_DEFAULT, "Baseline",
                                  value, nullptr, &error);
        require(error);
    }
}

/// One search for the items' paths, then every secret in one call.
void batchedRead(const PluginStore& store)
{
    GError* error = nullptr;
    SecretService* const service = secretService();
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

/// Takes the store back to no data file and no secret, after its first save has kept them all.
void forgetFirstSave(const PluginStore& store)
{
    if (store.load().licenses.size() != secretCount / 2)
        throw Error("The first save lost secrets.");
    Files::removeFile(store.path());
    clearKeyring(store.keychainService().toUtf8());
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
    const UserData data = fullData();
    // Connected before anything is timed.
    secretService();

    // The keyring rewrites its file on every change, so each round starts from as few items: the
    // writes and the save, each from none. Its disk is shared, so they take turns.
    bench::Rounds firstSaves;
    const auto writes = firstSaves.add(keyringWrites, [] { clearKeyring(baselineService); });
    const auto save = firstSaves.add([&] { store.save(data); }, [&] { forgetFirstSave(store); });
    firstSaves.run(firstSaveRounds, bench::Rounds::Start::cold);

    // An edit loads the data, which reads every secret, and saves it, which reads again only those it
    // writes: none for a star. The keyring answers a batched read faster in some stretches than in
    // others, so the edit and the read take turns.
    store.save(data);
    bench::Rounds edits;
    const auto edit = edits.add([&] { toggleStar(store); });
    const auto read = edits.add([&] { batchedRead(store); });
    edits.run(editRounds);

    bench::Figures figures;
    figures.compare("first save of 500 secrets", firstSaves, save, 1.5,
                    "500 keyring writes on one connection", writes);
    figures.compare("one star edit with 500 secrets", edits, edit, 2, "one batched read of them", read);
    return figures.exitStatus();
}
