#pragma once

#include "Helpers/Scratch.h"
#include "Platform/Linux/PamPasswordCheck.h"
#include "Support/Error.h"

#include <QDir>
#include <QFile>

namespace wexla::test {

/// The module of libpam-wrapper that reads its accounts from a file.
inline QString pamMatrixModule()
{
    for (const QString& architecture : QDir("/usr/lib").entryList({"*-linux-*"}, QDir::Dirs)) {
        if (const QString path = "/usr/lib/" + architecture + "/pam_wrapper/pam_matrix.so";
            QFile::exists(path))
            return path;
    }
    throw Error("libpam-wrapper is not installed");
}

/// That file; each line is "account:password:service".
inline QString pamAccountsPath()
{
    return scratchPath("accounts");
}

/// A check of the account "ada" through the real PAM library, configured with these lines. "MATRIX" in
/// them is a module that knows her password to be "sésame".
inline PamPasswordCheck pamCheck(QString stack = "auth required MATRIX\naccount required MATRIX\n")
{
    const QString accounts = writeFile(pamAccountsPath(), "ada:sésame:login\nbob:other:login\n");
    writeFile(scratchPath("pam.d/login"),
              stack.replace("MATRIX", pamMatrixModule() + " passdb=" + accounts).toUtf8());
    return {.account = "ada", .configurationFolder = scratchPath("pam.d")};
}

} // namespace wexla::test
