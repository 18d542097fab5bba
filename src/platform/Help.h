#pragma once
// Starting the help viewer as a separate process, behind a seam for tests.

#include <QString>
#include <QStringList>

namespace tromel {

class Help {
public:
    virtual ~Help() = default;
    // Starts the command without waiting; false when it could not be started.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& workingDirectory);
};

}  // namespace tromel
