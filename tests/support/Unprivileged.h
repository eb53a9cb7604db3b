#pragma once

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs a part of a test as a user whom file permissions bind. An ordinary user runs it in
// place. Root (as in CI) runs it in a child process that first hands the given files and
// folders (with what they hold) to the user "nobody" and then becomes that user; the
// child's failures are printed as they happen and fail the test here. The child leaves with
// _exit, so the parent's temporary folders and connections are left to the parent.
inline void AsUnprivilegedUser(const QStringList& handOver, const std::function<void()>& body)
{
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    ::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        bool ready = true;
        for (const QString& top : handOver) {
            QStringList paths{top};
            QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                paths << it.next();
            for (const QString& path : paths)
                ready = ::lchown(QFile::encodeName(path).constData(), kNobody, kNogroup) == 0 && ready;
        }
        ready = ready && ::setgroups(0, nullptr) == 0 && ::setgid(kNogroup) == 0 && ::setuid(kNobody) == 0
            && ::geteuid() == kNobody;
        if (!ready) {
            ADD_FAILURE() << "could not become the user nobody";
        } else {
            body();
        }
        ::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run as the user nobody failed (its failures are printed above)";
}
