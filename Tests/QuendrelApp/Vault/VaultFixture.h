/*
 * Sets up a vault screen over a model harness and gives the vault tests shorthand for unlocking it
 * and for reading back what is visible and what was stored. A test calls open or openUnlocked
 * first, because view is null until then and list and screenText dereference it.
 */
#pragma once

#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Vault/VaultView.h"

namespace wexla::test {

class VaultFixture : public ScreenTest {
protected:
    static VaultItem bigVerb()
    {
        return {.id = "verb",
                .title = "Big Verb",
                .vendor = "Acme",
                .types = {"Serial", "Login credentials"},
                .username = "kim",
                .serial = "AAAA-1111",
                .password = "hunter2"};
    }

    void open(const std::vector<VaultItem>& items = {})
    {
        // The items are saved before the view is built, so it starts with them; std::nullopt says
        // there is no earlier version to replace.
        for (const VaultItem& item : items)
            ASSERT_TRUE(app.model().saveVaultItem(item, std::nullopt));
        view = &show(new VaultView(app.model(), screenServices));
    }

    void openUnlocked(const std::vector<VaultItem>& items)
    {
        open(items);
        click(*view, "unlock");
    }

    RowList& list() { return find<RowList>(*view, "vaultList"); }
    QString screenText() { return visibleTexts(*view).join('\n'); }
    static QString sheetText() { return visibleTexts(sheet()).join('\n'); }
    std::vector<VaultItem> stored() { return app.store().load().vaultItems; }

    ModelHarness app;
    VaultView* view = nullptr;
};

} // namespace wexla::test
