#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace wexla {

/// Takes a password, and lets the user try again until one is accepted. It deletes itself when it closes.
class PasswordDialog : public QDialog {
    Q_OBJECT

public:
    /// The completion runs exactly once, however the dialog ends.
    PasswordDialog(QWidget* parent, const QString& reason, const QString& account,
                   std::function<void(bool)> completion);
    ~PasswordDialog() override;

    void showVerdict(bool accepted);

Q_SIGNALS:
    void submitted(const QString& password);

private:
    void submit();
    void setChecking(bool checking);
    void complete(bool success);

    std::function<void(bool)> m_completion;
    QLineEdit* m_password;
    QLabel* m_status;
    QPushButton* m_confirm;
};

} // namespace wexla
