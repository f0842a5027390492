/*
 * Checks passwords against small PAM stacks, where one exact password counts and a doubtful setup
 * means refusal.
 */
#include "Helpers/PamStack.h"
#include "Helpers/Testing.h"

namespace wexla::test {

TEST(PamPasswordCheck, AcceptsOnlyTheAccountsOwnPassword)
{
    const PamPasswordCheck check = pamCheck();
    EXPECT_TRUE(check.accepts("sésame"));
    // The last entry holds a null character after the right password: cut off there, as a C string
    // would be, it would be accepted.
    for (const QString& wrong :
         {QString("other"), QString(""), QString("sésame "), "sésame" + QString(QChar::Null) + "x"})
        EXPECT_FALSE(check.accepts(wrong)) << wrong;
}

TEST(PamPasswordCheck, FailsClosed)
{
    // The last stack permits everybody, and even that must not let the password through.
    for (const char* stack : {
             "",
             "auth required pam_absent.so\naccount required MATRIX\n",
             "auth required MATRIX\naccount required pam_deny.so\n",
             "auth required pam_permit.so\naccount required pam_permit.so\n",
         })
        EXPECT_FALSE(pamCheck(stack).accepts("sésame")) << stack;

    PamPasswordCheck nameless = pamCheck();
    nameless.account.reset();
    EXPECT_FALSE(nameless.accepts("sésame"));
}

} // namespace wexla::test
