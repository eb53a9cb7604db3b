// The command line: the input's NUL bytes part the arguments.
#include "FuzzSupport.h"

#include "core/CommandLine.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program's own path comes first, as in argv, so the input supplies only what follows.
    // Empty input still adds one empty argument, since split returns a single empty part.
    QStringList arguments{QStringLiteral("/usr/bin/Tidewell")};
    for (const QByteArray& part : FuzzBytes(data, size).split('\0'))
        arguments << QString::fromLocal8Bit(part);
    const CommandLine line = ParseCommandLine(arguments, QStringLiteral("1.50"));
    switch (line.action) {
    case CommandLine::Action::Import:
    case CommandLine::Action::Export:
        FUZZ_CHECK(!line.file.isEmpty());
        // Neither action may come out of parsing without a file name to work on.
        break;
    case CommandLine::Action::PrintAndExit:
        FUZZ_CHECK(!line.text.isEmpty());
        break;
    default:
        break;
    }
    return 0;
}
