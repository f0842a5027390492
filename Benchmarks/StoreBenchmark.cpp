#include "Harness/Figures.h"
#include "Helpers/PrivateKeyring.h"
#include "Helpers/Scratch.h"
#include "PluginScanCore/Store/PluginStore.h"

#include <libsecret/secret.h>

using namespace wexla;

namespace {

constexpr int secretCount = 500;

void fillStore(const PluginStore& store)
{
    UserData data;
    for (int index = 0; index < secretCount / 2; ++index) {
        const QString number = QString::number(index);
        const QString key = "vendor|plug-in " + number;
        data.licenses[key] = {.pluginKey = key, .licenseType = "serial", .serial = "AAAA-BBBB-" + number};
        data.vaultItems.push_back(
            {.id = "item-" + number, .title = "Item " + number, .password = "open " + number});
    }
    store.save(data);
}

void toggleStar(const PluginStore& store)
{
    UserData data = store.load();
    data.starred = data.starred.isEmpty() ? QStringList{"vendor|plug-in 0"} : QStringList();
    store.save(data);
}

void searchPlainly(const PluginStore& store)
{
    const QByteArray service = store.keychainService().toUtf8();
    g_autoptr(GHashTable) attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(service.constData()));

    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS);
    g_autolist(SecretItem) items =
        secret_service_search_sync(nullptr, nullptr, attributes, flags, nullptr, nullptr);
    if (g_list_length(items) != secretCount)
        throw Error("The search missed some secrets.");
}

} // namespace

int main()
{
    const test::Scratch scratch;
    test::connectToPrivateKeyring();
    const PluginStore store;
    fillStore(store);

    const auto edit = bench::medianTime([&] { toggleStar(store); });
    const auto search = bench::medianTime([&] { searchPlainly(store); });
    bench::Figures figures;
    figures.compare("one edit with 500 secrets", edit, 1, "plain libsecret search", search);
    return figures.exitStatus();
}
