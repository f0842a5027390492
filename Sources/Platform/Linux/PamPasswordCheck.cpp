#include "Platform/Linux/PamPasswordCheck.h"

#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <span>

namespace wexla {

namespace {

struct Conversation {
    QByteArray password;
    bool wasAsked = false;

    ~Conversation() { explicit_bzero(password.data(), std::size_t(password.size())); }
};

int converse(int count, const pam_message** messages, pam_response** responses, void* data)
{
    auto& conversation = *static_cast<Conversation*>(data);
    const std::span questions(messages, std::size_t(count));
    // An answer that would be echoed is not a password, and nothing else is known here.
    if (!responses || std::ranges::any_of(questions, [](const pam_message* each) {
            return each->msg_style == PAM_PROMPT_ECHO_ON;
        }))
        return PAM_CONV_ERR;

    // The module frees these.
    *responses = static_cast<pam_response*>(std::calloc(questions.size(), sizeof(pam_response)));
    if (!*responses)
        return PAM_BUF_ERR;
    for (int index = 0; index < count; ++index) {
        if (messages[index]->msg_style == PAM_PROMPT_ECHO_OFF) {
            (*responses)[index].resp = strdup(conversation.password.constData());
            conversation.wasAsked = true;
        }
    }
    return PAM_SUCCESS;
}

} // namespace

std::optional<QString> PamPasswordCheck::currentAccount()
{
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 16384> strings{};
    getpwuid_r(getuid(), &entry, strings.data(), strings.size(), &found);
    return found ? std::optional(QString::fromLocal8Bit(found->pw_name)) : std::nullopt;
}

bool PamPasswordCheck::accepts(const QString& password) const
{
    if (!account || password.isEmpty() || password.contains(QChar::Null))
        return false;

    Conversation conversation{password.toUtf8()};
    const pam_conv callback{converse, &conversation};
    pam_handle_t* handle = nullptr;
    const int started = configurationFolder
                            ? pam_start_confdir(qPrintable(service), qPrintable(*account), &callback,
                                                qPrintable(*configurationFolder), &handle)
                            : pam_start(qPrintable(service), qPrintable(*account), &callback, &handle);
    if (started != PAM_SUCCESS)
        return false;

    int result = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
    if (result == PAM_SUCCESS)
        result = pam_acct_mgmt(handle, PAM_DISALLOW_NULL_AUTHTOK);
    pam_end(handle, result);
    // A stack that lets the account in without a question has confirmed nobody.
    return result == PAM_SUCCESS && conversation.wasAsked;
}

} // namespace wexla
