#include "Platform/LinuxDesktop/PasswordDialog.h"

#include "WexlaLocalizationKit/Localized.h"

#include <QApplication>
#include <QBoxLayout>

#include <utility>

namespace wexla {

namespace {

QLabel* centredLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

PasswordDialog::PasswordDialog(QWidget* parent, const QString& reason, const QString& account,
                               std::function<void(bool)> completion)
    : QDialog(parent), m_completion(std::move(completion)), m_password(new QLineEdit),
      m_status(centredLabel({})), m_confirm(new QPushButton(localized("Authenticate")))
{
    setObjectName("passwordDialog");
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);

    QLabel* const icon = centredLabel({});
    icon->setPixmap(QApplication::windowIcon().pixmap(56));
    QLabel* const title = centredLabel(reason);
    QFont strong = title->font();
    strong.setWeight(QFont::DemiBold);
    title->setFont(strong);

    m_password->setObjectName("password");
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText(localized("Password"));
    m_password->setAccessibleName(localized("Password"));
    m_password->setMinimumWidth(300);
    m_status->setObjectName("status");
    m_confirm->setObjectName("confirm");
    m_confirm->setDefault(true);
    auto* cancel = new QPushButton(localized("Cancel"));
    cancel->setObjectName("cancel");
    cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(m_confirm);
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(QMargins() + 20);
    content->setSpacing(10);
    content->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget* part : std::initializer_list<QWidget*>{
             icon, title, centredLabel(localized("Enter the password of the account “%@”.", account)),
             m_password, m_status})
        content->addWidget(part);
    content->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, &PasswordDialog::submit);
    connect(this, &QDialog::rejected, this, [this] { complete(false); });
    m_password->setFocus();
}

PasswordDialog::~PasswordDialog()
{
    complete(false);
}

void PasswordDialog::showVerdict(bool accepted)
{
    if (accepted) {
        complete(true);
        return accept();
    }
    setChecking(false);
    m_status->setText(localized("That password was not accepted."));
    m_password->setFocus();
}

void PasswordDialog::submit()
{
    const QString password = m_password->text();
    if (password.isEmpty())
        return;
    // Unlike `clear`, this also empties the field's undo history.
    m_password->setText({});
    setChecking(true);
    m_status->setText(localized("Checking…"));
    Q_EMIT submitted(password);
}

void PasswordDialog::setChecking(bool checking)
{
    m_password->setEnabled(!checking);
    m_confirm->setEnabled(!checking);
}

void PasswordDialog::complete(bool success)
{
    if (const auto completion = std::exchange(m_completion, {}))
        completion(success);
}

} // namespace wexla
