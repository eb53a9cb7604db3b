#include "ui/PlatformText.h"

#include <gtest/gtest.h>

TEST(PlatformText, EachKeyringAndAutostartFailureInEnglish)
{
    using K = SecretFailure::Kind;
    const struct {
        SecretFailure failure;
        const char* text;
    } keyring[] = {
        {{K::NoAnswer}, "The keyring (Secret Service) did not answer."},
        {{K::NoEntry}, "The keyring holds no password for this account."},
        {{K::Refused}, "Access to the keyring was refused."},
        {{K::NoService}, "No keyring (Secret Service) is running."},
        {{K::Failed, QStringLiteral("The collection is locked")}, "The keyring (Secret Service) failed: The collection is locked"},
        {{K::Failed}, "The keyring (Secret Service) failed: no reason given"},
    };
    for (const auto& c : keyring)
        EXPECT_EQ(SecretFailureText(c.failure), QString::fromUtf8(c.text)) << c.text;

    using C = AutostartFailure::Cause;
    const QString entry = QStringLiteral("/home/ann/.config/autostart/tidewell.desktop");
    const struct {
        AutostartFailure failure;
        const char* text;
    } autostart[] = {
        {{true, entry, C::File, QStringLiteral("Permission denied")},
         "Could not write /home/ann/.config/autostart/tidewell.desktop: Permission denied. Tidewell will not start with "
         "the desktop."},
        {{false, entry, C::File, QStringLiteral("Permission denied")},
         "Could not remove /home/ann/.config/autostart/tidewell.desktop: Permission denied. Tidewell will still start "
         "with the desktop."},
        {{true, entry, C::NoProgramPath},
         "Could not write /home/ann/.config/autostart/tidewell.desktop: the program's own path is not known. Tidewell "
         "will not start with the desktop."},
        {{true, entry, C::ControlCharacter},
         "Could not write /home/ann/.config/autostart/tidewell.desktop: the program's path holds a control character "
         "that a desktop entry cannot hold. Tidewell will not start with the desktop."},
    };
    for (const auto& c : autostart)
        EXPECT_EQ(AutostartFailureText(c.failure), QString::fromUtf8(c.text)) << c.text;
}
